/*
 * Sets up a steam emitter for one lava tile and steps it ahead by a random share of its emission
 * cycle while it is being constructed. Placing, starting and stepping happen in that order, since
 * the stepping relies on the frequency passed to start and on the step length stored in
 * GxG::elapsed.
 */
#include "game/ent/LavaSteam.h"

#include <cmath>

#include "game/util/ParticleSquares.h"
#include "gx/GxG.h"
#include "gx/GxGTime.h"
#include "runtime/ClassBuilder.h"

namespace game::ent {

using util::ParticleSquares;

namespace {

// Updates a second at the engine's step length (62 at 16 ms).
std::int32_t stepsPerSecond() {
  // The fallback also keeps the division in construct away from zero.
  const std::int32_t rate = gx::GxG::get_updateFramerate();
  return rate > 0 ? rate : 62;
}

}  // namespace

void LavaSteam::construct(double x, double y) {
  GxEmitter::construct(x, y, 0);
  isExisting = true;
  ParticleSquares::build(*this, {.count = 12,
                                 .size = 4,
                                 .color = ParticleSquares::plain(0xFFD27D2C),
                                 .alpha = {1.0, 0.7, 0, 0.3},
                                 .tint = {static_cast<std::int32_t>(0xFFFFFFFF),
                                          static_cast<std::int32_t>(0xFF140C1C)},
                                 .xSpeed = {-8, 8},
                                 .ySpeed = {-20, -10},
                                 .spin = {{0, 0}},
                                 .scale = {{1, 1, 0.5, 0.5}},
                                 .boxWidth = 16,
                                 .boxHeight = 0});
  // The emission box is 16 wide and 0 high, so puffs begin on one horizontal line, 4 pixels below
  // y.
  setPosition(x, y + 4);
  start(false, 0.5, 1.5, 0, 1.0);
  const std::int32_t r = stepsPerSecond();
  gx::GxG::elapsed = 1.0 / r;
  // At 62 updates a second and a frequency of 1.5 s the upper bound is ceil(93) = 93 updates, one
  // full cycle.
  const std::int32_t n = gx::util::GxRandom::intRanged(0, gx::toInt(std::ceil(frequency * r)));
  for (std::int32_t i = 0; i < n; ++i) update();
}

void LavaSteam::destroy() {
  GxEmitter::destroy();
  isExisting = false;
}

void LavaSteam::registerClass() {
  gx::ClassBuilder<LavaSteam>("ent.LavaSteam")
      .extends<gx::effects::particles::GxEmitter>()
      .constructor<double, double>()
      .staticField("isExisting", &isExisting);
}

}  // namespace game::ent
