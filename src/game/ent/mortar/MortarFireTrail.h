#pragma once

#include "game/ent/mortar/MortarTrail.h"

namespace game::ent::mortar {

// The short flame right behind a flying shell.
class MortarFireTrail : public MortarTrail {
  GX_CLASS(MortarFireTrail, MortarTrail)
 public:
  void construct();
  Pool* home() const override;

  static void registerClass();

 protected:
  Launch launch() const override {
    return {.explode = false, .lifespan = 0.2, .lifespanRange = 0.04, .frequency = 0.01};
  }
};

}  // namespace game::ent::mortar
