#pragma once

#include "game/ent/mortar/MortarTrail.h"

namespace game::ent::mortar {

// The sparks of fire colours that a flying shell leaves behind.
class MortarSmokeTrail2 : public MortarTrail {
  GX_CLASS(MortarSmokeTrail2, MortarTrail)
 public:
  void construct();
  Pool* home() const override;

  static void registerClass();

 protected:
  Launch launch() const override {
    return {.explode = false, .lifespan = 0.6, .lifespanRange = 0.1, .frequency = 0.05};
  }
};

}  // namespace game::ent::mortar
