/*
 * Keeps a stream of sparks on the side of a fist that faces the head. construct starts the flow
 * towards the head, and each update moves the source to the fist before emitting, so the sparks
 * keep up with slams and pushes.
 */
#include "game/ent/skeleton/HandEmitter.h"

#include <cmath>

#include "game/util/ParticleSquares.h"
#include "gx/GxSprite.h"
#include "runtime/ClassBuilder.h"

namespace game::ent::skeleton {

// Out of line: the sprite member needs the whole sprite class.
HandEmitter::HandEmitter() = default;
HandEmitter::~HandEmitter() = default;

using util::ParticleSquares;

void HandEmitter::construct(gx::GxSprite* fist, bool left) {
  GxEmitter::construct(0, 0, 16);
  p = fist;
  isLeft = left;
  // The left fist's sparks fly right and the right fist's fly left. A fist 17 high gives a box 8
  // high, and without a fist the height is 0.
  ParticleSquares::build(
      *this, {.count = 16,
              .size = 4,
              .color = ParticleSquares::plain(static_cast<std::int32_t>(0xFFD130A6)),
              .alpha = {0.6, 0.85, 0, 0},
              .xSpeed = left ? ParticleSquares::Range{50, 70} : ParticleSquares::Range{-70, -50},
              .ySpeed = {-20, 20},
              .spin = {{0, 0}},
              .scale = {{1, 1, 1, 1}},
              .boxWidth = 0,
              .boxHeight = fist ? static_cast<std::int32_t>(std::floor(fist->height - 9)) : 0});
  start(false, 0.2, 0.05, 0, 0.1);
}

void HandEmitter::destroy() {
  p = nullptr;
  GxEmitter::destroy();
}

void HandEmitter::update() {
  if (p) {
    set_y(p->y + 6);
    // The inner side is the right edge of the left fist and the left edge of the right one.
    set_x(isLeft ? p->x + p->width : p->x);
  }
  GxEmitter::update();
}

void HandEmitter::registerClass() {
  gx::ClassBuilder<HandEmitter>("ent.skeleton.HandEmitter")
      .extends<gx::effects::particles::GxEmitter>()
      .constructor<gx::GxSprite*, bool>()
      .field("p", &HandEmitter::p)
      .field("isLeft", &HandEmitter::isLeft)
      .method("update", &HandEmitter::update);
}

}  // namespace game::ent::skeleton
