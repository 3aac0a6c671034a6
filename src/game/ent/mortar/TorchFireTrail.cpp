/*
 * Streams fire squares from a point that is tied to another sprite's animation. construct builds
 * and starts the emitter, then runs it ahead of time; after that each update moves the emitter to
 * the offset of the bearer's frame before particles are emitted.
 */
#include "game/ent/mortar/TorchFireTrail.h"

#include "game/util/ParticleSquares.h"
#include "gx/GxG.h"
#include "gx/GxGTime.h"
#include "gx/GxSprite.h"
#include "gx/animation/GxAnimationController.h"
#include "runtime/ClassBuilder.h"

namespace game::ent::mortar {

// Out of line: the sprite member needs the whole sprite class.
TorchFireTrail::TorchFireTrail() = default;
TorchFireTrail::~TorchFireTrail() = default;

using util::ParticleSquares;

void TorchFireTrail::construct(gx::GxSprite* bearer) {
  parent = bearer;
  positions = {gx::make<gx::util::GxPoint>(10.0, 29.0), gx::make<gx::util::GxPoint>(8.0, 31.0),
               gx::make<gx::util::GxPoint>(3.0, 34.0), gx::make<gx::util::GxPoint>(0.0, 37.0)};
  // Without a bearer the emitter stays at (0, 0), since update moves it only for a bearer.
  GxEmitter::construct(bearer ? bearer->x : 0, bearer ? bearer->y : 0, 24);
  ParticleSquares::build(*this, {.count = 24,
                                 .size = 5,
                                 .color = &ParticleSquares::fireColor,
                                 .collisions = gx::GxObject::NONE,
                                 .xSpeed = {-14, 14},
                                 .ySpeed = {-120, 10},
                                 .spin = {{0, 360}}});
  start(false, 0.3, 0.01, 0, 0.03);
  // Comes last, because it steps an emitter that must already have its particles and be started.
  preWarm();
}

void TorchFireTrail::preWarm() {
  // A second of updates at the engine's step rate (62 at 16 ms).
  const std::int32_t rate = gx::GxG::get_updateFramerate();
  const std::int32_t n = rate > 0 ? rate : 62;
  // The shared elapsed is borrowed for a fixed step and put back, or later updates would run on
  // the wrong step. A rate of 50 gives 50 updates of 0.02 s.
  const double kept = gx::GxG::elapsed;
  gx::GxG::elapsed = 1.0 / n;
  for (std::int32_t i = 0; i < n; ++i) update();
  gx::GxG::elapsed = kept;
}

void TorchFireTrail::update() {
  if (parent && parent->animation) {
    const std::int32_t frame = parent->animation->frameIndex;
    // With four offsets, frames 0 to 3 move the emitter; any other frame leaves it where it was.
    if (frame >= 0 && frame < static_cast<std::int32_t>(positions.size())) {
      const gx::util::GxPoint& p = *positions[static_cast<std::size_t>(frame)];
      set_x(parent->x + p.x);
      set_y(parent->y + p.y);
    }
  }
  GxEmitter::update();
}

void TorchFireTrail::destroy() {
  parent = nullptr;
  GxEmitter::destroy();
}

void TorchFireTrail::registerClass() {
  gx::ClassBuilder<TorchFireTrail>("ent.mortar.TorchFireTrail")
      .extends<gx::effects::particles::GxEmitter>()
      .implements<Entity>()
      .field("parent", &TorchFireTrail::parent)
      .field("positions", &TorchFireTrail::positions)
      .method("update", &TorchFireTrail::update);
}

}  // namespace game::ent::mortar
