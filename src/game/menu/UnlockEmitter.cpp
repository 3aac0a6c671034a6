/*
 * Builds a one-off burst of small square sparks, either as an emitter of its own or on an emitter
 * passed in. The constructor only sets the position and hands itself to burst, which fills the
 * emitter, pins its sparks to the screen and starts it.
 */
#include "game/menu/UnlockEmitter.h"

#include "game/util/ParticleSquares.h"
#include "runtime/ClassBuilder.h"

namespace game::menu {

void UnlockEmitter::construct(double x, double y) {
  GxEmitter::construct(x, y);
  burst(*this, SPARKS);
}

// Static, so that an emitter of another class can give the same burst. The order matters: build
// supplies the members that the loop pins, and both must be done before the start releases them.
void UnlockEmitter::burst(gx::effects::particles::GxEmitter& emitter, std::int32_t sparks) {
  util::ParticleSquares::build(emitter, {.count = sparks,
                                         .size = 3,
                                         .color = util::ParticleSquares::plain(0xFFFFFFFF),
                                         .alpha = {0.8, 1, 0, 0},
                                         .tint = {0xEE07FA, 0x6807FA},
                                         .xSpeed = {-64, 64},
                                         .ySpeed = {-64, 64},
                                         .spin = {{0, 0}},
                                         .scale = {{1, 1, 1, 1}},
                                         .gravity = 240});
  // The sparks stay where the gem is seen, whatever the camera does.
  for (const gx::Ref<gx::effects::particles::GxParticle>& spark : emitter.members)
    if (spark) spark->scrollFactor->set(0, 0);
  emitter.start(true, 0.33, 0.1, 0, 0.05);
}

void UnlockEmitter::registerClass() {
  gx::ClassBuilder<UnlockEmitter>("menu.UnlockEmitter")
      .extends<gx::effects::particles::GxEmitter>()
      .constructor<double, double>({0.0, 0.0});
}

}  // namespace game::menu
