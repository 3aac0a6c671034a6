#pragma once

#include "game/ent/mortar/MortarBurst.h"

namespace game::ent::mortar {

// The debris of an exploding shell, thrown up and falling back, darkening; each instance has 3 to 6
// pieces.
class MortarDebrisExplosion : public MortarBurst {
  GX_CLASS(MortarDebrisExplosion, MortarBurst)
 public:
  void construct();
  Pool* home() const override;

  static void registerClass();

 protected:
  Launch launch() const override {
    return {.explode = true, .lifespan = 0.5, .lifespanRange = 0.1, .frequency = 0.01};
  }
};

}  // namespace game::ent::mortar
