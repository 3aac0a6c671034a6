/*
 * Throws one burst of dust under a player and keeps its source at the feet while it runs. A caller
 * takes an emitter from the pool, calls config(), and onAutoDestroy() sends it home. The square
 * particles are built once in construct() and reused by later bursts.
 */
#include "game/ent/char/qb/QuelbrandJumpEmitter.h"

#include "game/Pools.h"
#include "game/util/ParticleSquares.h"
#include "runtime/ClassBuilder.h"

namespace game::ent::chr::qb {

using game::util::ParticleSquares;

void QuelbrandJumpEmitter::construct() {
  PooledEmitter::construct();
  ParticleSquares::build(*this, {.count = 12,
                                 .size = 4,
                                 .color = ParticleSquares::plain(0xFF757161),
                                 .alpha = {0.6, 0.85, 0, 0},
                                 .xSpeed = {-20, 20},
                                 .ySpeed = {-16, 0},
                                 .spin = {{0, 0}},
                                 .scale = {{1, 1, 1, 1}},
                                 .gravity = 10});
}

// A null player is allowed: the burst then starts where the emitter already is and does not follow
// anyone. The position set here is provisional, as update() replaces it. Returns itself so that
// calls can be chained.
QuelbrandJumpEmitter* QuelbrandJumpEmitter::config(gx::GxObject* player) {
  parent = player;
  if (player) {
    set_x(player->x);
    set_y(player->y + 6);
    setSize(gx::toInt(player->get_width() * 0.5), 0);
  }
  start(true, 0.38, 0.2, 0, 0);
  return this;
}

// For a hitbox of 12 by 20 the source goes to x + 6 - 2 = x + 4 and y + 20 + 5 = y + 25, five
// pixels below the feet.
void QuelbrandJumpEmitter::update() {
  if (parent) {
    set_x(parent->x + parent->get_width() * 0.5 - 2);
    set_y(parent->y + parent->get_height() - get_height() + 5);
  }
  PooledEmitter::update();
}

Pool* QuelbrandJumpEmitter::home() const {
  return Pools::jumpEmitters.get();
}

void QuelbrandJumpEmitter::destroy() {
  parent = nullptr;
  PooledEmitter::destroy();
}

void QuelbrandJumpEmitter::registerClass() {
  gx::ClassBuilder<QuelbrandJumpEmitter>("ent.char.qb.QuelbrandJumpEmitter")
      .extends<game::util::AutoDestroyGxEmitter>()
      .implements<Poolable>()
      .constructor<>()
      .field("parent", &QuelbrandJumpEmitter::parent)
      .method("config", &QuelbrandJumpEmitter::config)
      .method("update", &QuelbrandJumpEmitter::update)
      .method("onAutoDestroy", &QuelbrandJumpEmitter::onAutoDestroy)
      .method("finalize", &QuelbrandJumpEmitter::finalize);
}

}  // namespace game::ent::chr::qb
