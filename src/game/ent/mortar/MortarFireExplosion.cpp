/*
 * Makes the fire squares of an explosion in advance, leaving config to launch them, and names the
 * pool that MortarBall::explode takes the burst from.
 */
#include "game/ent/mortar/MortarFireExplosion.h"

#include "game/Pools.h"
#include "game/util/ParticleSquares.h"
#include "runtime/ClassBuilder.h"

namespace game::ent::mortar {

using util::ParticleSquares;

void MortarFireExplosion::construct() {
  MortarBurst::construct();
  // Speeds run to 120 px/s on both axes, so in the 0.25 s life a square gets at most about 30 px
  // along each.
  ParticleSquares::build(*this, {.count = 24,
                                 .size = 8,
                                 .color = ParticleSquares::fireColor,
                                 .collisions = 0x1111,
                                 .xSpeed = {-120, 120},
                                 .ySpeed = {-120, 120},
                                 .spin = {{0, 360}},
                                 .scale = {{1, 1, 1.5, 2}}});
}

Pool* MortarFireExplosion::home() const {
  return Pools::mortarFireExplosions.get();
}

void MortarFireExplosion::registerClass() {
  registerBurst<MortarFireExplosion>("ent.mortar.MortarFireExplosion");
}

}  // namespace game::ent::mortar
