/*
 * Builds a burst of dust squares once and aims it anew on each use. config sets place, width and
 * direction before start, and home names the pool the emitter goes back to.
 */
#include "game/ent/ThumperDustEmitter.h"

#include "game/Pools.h"
#include "game/util/ParticleSquares.h"
#include "runtime/ClassBuilder.h"

namespace game::ent {

void ThumperDustEmitter::construct() {
  PooledEmitter::construct();
  // A square thrown up at 100 px/s is stopped by the gravity of 500 after 0.2 s, 10 px up.
  util::ParticleSquares::build(*this, {.count = 12,
                                       .size = 4,
                                       .color = util::ParticleSquares::plain(0xFF757161),
                                       .alpha = {0.6, 0.85, 0, 0},
                                       .ySpeed = {-100, -60},
                                       .spin = {{0, 0}},
                                       .scale = {{1, 1, 1, 1}},
                                       .gravity = 500});
}

// For a sprite at x 100 and 32 wide, the left burst spans 100 to 116 and the right one 116 to 132.
// A null sprite starts nothing.
ThumperDustEmitter* ThumperDustEmitter::config(gx::GxObject* sprite, bool left) {
  if (!sprite) return this;
  const double width = sprite->get_width();
  set_x(sprite->x);
  set_y(sprite->y + sprite->get_height() - 2);
  if (!left) set_x(sprite->x + width * 0.5);
  setSize(gx::toInt(width * 0.5), 0);
  if (left)
    setXSpeed(-70, -50);
  else
    setXSpeed(50, 70);
  start(true, 0.35, 0, 0, 0.1);
  return this;
}

Pool* ThumperDustEmitter::home() const {
  return Pools::thumperDusts.get();
}

void ThumperDustEmitter::registerClass() {
  gx::ClassBuilder<ThumperDustEmitter>("ent.ThumperDustEmitter")
      .extends<util::AutoDestroyGxEmitter>()
      .implements<Poolable>()
      .constructor<>()
      .method("config", &ThumperDustEmitter::config)
      .method("onAutoDestroy", &ThumperDustEmitter::onAutoDestroy)
      .method("finalize", &ThumperDustEmitter::finalize);
}

}  // namespace game::ent
