#pragma once

#include "game/ent/mortar/MortarBurst.h"

namespace game::ent::mortar {

// The grey smoke of an exploding shell; each instance has 16 to 24 particles.
class MortarSmokeExplosion : public MortarBurst {
  GX_CLASS(MortarSmokeExplosion, MortarBurst)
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
