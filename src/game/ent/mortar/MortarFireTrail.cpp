/*
 * Makes the flame squares of a flying shell in advance and names the pool that
 * MortarBall::construct takes the trail from.
 */
#include "game/ent/mortar/MortarFireTrail.h"

#include "game/Pools.h"
#include "game/util/ParticleSquares.h"
#include "runtime/ClassBuilder.h"

namespace game::ent::mortar {

using util::ParticleSquares;

void MortarFireTrail::construct() {
  MortarTrail::construct();
  // At one square per 0.01 s and a life of 0.2 s about 20 are alive together, which the 24 here
  // cover.
  ParticleSquares::build(*this, {.count = 24,
                                 .size = 8,
                                 .color = ParticleSquares::fireColor,
                                 .collisions = 0,
                                 .spin = {{0, 360}},
                                 .scale = {{1, 1, 1.5, 2}}});
}

Pool* MortarFireTrail::home() const {
  return Pools::mortarFireTrails.get();
}

void MortarFireTrail::registerClass() {
  registerTrail<MortarFireTrail>("ent.mortar.MortarFireTrail");
}

}  // namespace game::ent::mortar
