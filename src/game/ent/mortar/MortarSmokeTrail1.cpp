/*
 * Dresses a shell trail as 24 small black squares that collide with nothing, and names the pool it
 * belongs to.
 */
#include "game/ent/mortar/MortarSmokeTrail1.h"

#include "game/Pools.h"
#include "game/util/ParticleSquares.h"
#include "runtime/ClassBuilder.h"

namespace game::ent::mortar {

using util::ParticleSquares;

void MortarSmokeTrail1::construct() {
  MortarTrail::construct();
  // Speed, spin and alpha are not given here, so they keep the defaults of the builder's options.
  ParticleSquares::build(*this,
                         {.count = 24,
                          .size = 2,
                          .color = ParticleSquares::plain(static_cast<std::int32_t>(0xFF000000)),
                          .collisions = 0});
}

Pool* MortarSmokeTrail1::home() const {
  return Pools::mortarSmokeTrails1.get();
}

void MortarSmokeTrail1::registerClass() {
  registerTrail<MortarSmokeTrail1>("ent.mortar.MortarSmokeTrail1");
}

}  // namespace game::ent::mortar
