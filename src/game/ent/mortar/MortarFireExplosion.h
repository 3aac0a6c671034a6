#pragma once

#include "game/ent/mortar/MortarBurst.h"

namespace game::ent::mortar {

// The fire ball of an exploding shell.
class MortarFireExplosion : public MortarBurst {
  GX_CLASS(MortarFireExplosion, MortarBurst)
 public:
  void construct();
  Pool* home() const override;

  static void registerClass();

 protected:
  Launch launch() const override {
    return {.explode = true, .lifespan = 0.25, .lifespanRange = 0.04, .frequency = 0.01};
  }
};

}  // namespace game::ent::mortar
