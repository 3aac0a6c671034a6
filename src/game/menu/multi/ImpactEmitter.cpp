/*
 * Configures a burst of square dust particles at the feet of a sprite and starts it at once, with
 * the count, the sideways spread and the start values chosen by the small flag.
 */
#include "game/menu/multi/ImpactEmitter.h"

#include "game/util/ParticleSquares.h"
#include "gx/GxSprite.h"
#include "runtime/ClassBuilder.h"

namespace game::menu::multi {

// Out of line: the sprite member needs the whole sprite class.
ImpactEmitter::ImpactEmitter() = default;
ImpactEmitter::~ImpactEmitter() = default;

void ImpactEmitter::construct(gx::GxSprite* sprite, bool small) {
  parent = sprite;
  GxEmitter::construct();
  // Without a sprite the box has no width and the emitter is not moved into place.
  const double width = sprite ? sprite->get_width() : 0;
  util::ParticleSquares::build(*this, {.count = small ? 12 : 24,
                                       .size = 4,
                                       .color = util::ParticleSquares::plain(0xFF757161),
                                       .alpha = {0.6, 0.85, 0, 0},
                                       .xSpeed = {-20, 20},
                                       .ySpeed = {-24, 4},
                                       .spin = {{0, 0}},
                                       .scale = {{1, 1, 1, 1}},
                                       .gravity = 10,
                                       .boxWidth = gx::toInt(width * 0.5)});
  if (sprite) {
    set_x(sprite->x + width * 0.5 - 2);
    // The emitter's lower edge ends 6 below the sprite's: for a sprite at 100 that is 30 high and
    // an emitter 4 high, y is 132 and the edges are 136 and 130.
    set_y(sprite->y + sprite->get_height() - get_height() + 6);
  }
  // The large puff replaces the -20 to 20 set above before start() releases the particles.
  if (!small) setXSpeed(-30, 30);
  start(true, small ? 0.7 : 1.0, 0.2, 0, 0);
}

void ImpactEmitter::registerClass() {
  gx::ClassBuilder<ImpactEmitter>("menu.multi.ImpactEmitter")
      .extends<gx::effects::particles::GxEmitter>()
      .constructor<gx::GxSprite*, bool>({nullptr, false});
}

}  // namespace game::menu::multi
