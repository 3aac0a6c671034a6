/*
 * Builds the pieces of debris for a shell's explosion once, when the instance is made, and names
 * the pool it goes back to after a burst.
 */
#include "game/ent/mortar/MortarDebrisExplosion.h"

#include "game/Pools.h"
#include "game/util/ParticleSquares.h"
#include "runtime/ClassBuilder.h"

namespace game::ent::mortar {

using util::ParticleSquares;

void MortarDebrisExplosion::construct() {
  MortarBurst::construct();
  // A piece thrown up at 400 px/s against gravity 1250 rises 400 * 400 / 2500 = 64 px, one at 200
  // px/s rises 16 px.
  ParticleSquares::build(*this,
                         {.count = gx::util::GxRandom::intRanged(3, 6),
                          .size = 3,
                          .color = ParticleSquares::plain(static_cast<std::int32_t>(0xFFD04648)),
                          .collisions = 0x1111,
                          .tint = {0xFFFFFF, 0x000000},
                          .xSpeed = {-120, 120},
                          .ySpeed = {-400, -200},
                          .spin = {{0, 0}},
                          .gravity = 1250});
}

Pool* MortarDebrisExplosion::home() const {
  return Pools::mortarDebrisExplosions.get();
}

void MortarDebrisExplosion::registerClass() {
  registerBurst<MortarDebrisExplosion>("ent.mortar.MortarDebrisExplosion");
}

}  // namespace game::ent::mortar
