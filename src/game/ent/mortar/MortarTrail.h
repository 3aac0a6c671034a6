#pragma once

#include "game/ent/mortar/MortarEmitter.h"

namespace game::ent::mortar {

// A trail behind a flying shell (not a class of its own by name): it emits
// until the shell turns it off, and goes back into its pool when the shell
// kills it; its auto-destroy timer does nothing.
class MortarTrail : public MortarEmitter {
  GX_CLASS(MortarTrail, MortarEmitter)
 public:
  // Back into the pool, then the emitter's kill (emission off, every
  // particle gone at once).
  void kill() override {
    goHome();
    MortarEmitter::kill();
  }

 protected:
  template <class T>
  static void registerTrail(const std::string& name) {
    registerAs<T>(name).method("kill", &MortarTrail::kill);
  }
};

}  // namespace game::ent::mortar
