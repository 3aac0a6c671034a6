#pragma once

#include "game/ent/mortar/MortarTrail.h"

namespace game::ent::mortar {

// The black smoke that a flying shell leaves behind.
class MortarSmokeTrail1 : public MortarTrail {
  GX_CLASS(MortarSmokeTrail1, MortarTrail)
 public:
  void construct();
  Pool* home() const override;

  static void registerClass();

 protected:
  Launch launch() const override {
    return {.explode = false, .lifespan = 0.8, .lifespanRange = 0.3, .frequency = 0.05};
  }
};

}  // namespace game::ent::mortar
