/*
 * Dresses a shell trail as 24 fire-coloured squares, twice the size of the black trail's, and
 * names the pool it belongs to.
 */
#include "game/ent/mortar/MortarSmokeTrail2.h"

#include "game/Pools.h"
#include "game/util/ParticleSquares.h"
#include "runtime/ClassBuilder.h"

namespace game::ent::mortar {

using util::ParticleSquares;

void MortarSmokeTrail2::construct() {
  MortarTrail::construct();
  // The spin range covers the full circle, which the black trail leaves out.
  ParticleSquares::build(*this, {.count = 24,
                                 .size = 4,
                                 .color = ParticleSquares::fireColor,
                                 .collisions = 0,
                                 .spin = {{0, 360}}});
}

Pool* MortarSmokeTrail2::home() const {
  return Pools::mortarSmokeTrails2.get();
}

void MortarSmokeTrail2::registerClass() {
  registerTrail<MortarSmokeTrail2>("ent.mortar.MortarSmokeTrail2");
}

}  // namespace game::ent::mortar
