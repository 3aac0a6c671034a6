#pragma once

#include "game/ent/mortar/MortarEmitter.h"

namespace game::ent::mortar {

// One burst of a shell's explosion (not a class of its own by name): all its
// particles at once from the shell's centre, then back into its pool when
// the auto-destroy timer fires.
class MortarBurst : public MortarEmitter {
  GX_CLASS(MortarBurst, MortarEmitter)
 public:
  void onAutoDestroy() override { goHome(); }

 protected:
  template <class T>
  static void registerBurst(const std::string& name) {
    registerAs<T>(name).method("onAutoDestroy", &MortarBurst::onAutoDestroy);
  }
};

}  // namespace game::ent::mortar
