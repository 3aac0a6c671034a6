/*
 * Gives a burst emitter its look, a handful of grey squares with scattered speeds, while the burst
 * base handles launching and registration.
 */
#include "game/ent/mortar/MortarSmokeExplosion.h"

#include "game/Pools.h"
#include "game/util/ParticleSquares.h"
#include "runtime/ClassBuilder.h"

namespace game::ent::mortar {

using util::ParticleSquares;

void MortarSmokeExplosion::construct() {
  MortarBurst::construct();
  // The count is drawn at construction, so one puff may have 17 particles and the next 23.
  ParticleSquares::build(*this,
                         {.count = gx::util::GxRandom::intRanged(16, 24),
                          .size = 6,
                          .color = ParticleSquares::plain(static_cast<std::int32_t>(0xFF4E4A4F)),
                          .collisions = 0x1111,
                          .alpha = {0.7, 0.9, 0, 0},
                          .xSpeed = {-50, 50},
                          .ySpeed = {-50, 50},
                          .spin = {{0, 360}},
                          .drag = {100, 100}});
}

// A borrowed pointer; Pools keeps the pool itself.
Pool* MortarSmokeExplosion::home() const {
  return Pools::mortarSmokeExplosions.get();
}

void MortarSmokeExplosion::registerClass() {
  registerBurst<MortarSmokeExplosion>("ent.mortar.MortarSmokeExplosion");
}

}  // namespace game::ent::mortar
