/*
 * Drives a star field as snow: a 160 by 90 field at scale 2 covers 320 by 180 pixels, and each
 * frame Rain's drift is applied before the base update moves the flakes.
 */
#include "game/ent/Snow.h"

#include "game/ent/Rain.h"
#include "runtime/ClassBuilder.h"

namespace game::ent {

void Snow::construct() {
  GxStarField2D::construct(0, 0, 160, 90, 20);
  scrollFactor->set(0, 0);
  origin->set(0, 0);
  scale->set(2, 2);
  bgColor = 0;
  starVelocityOffset->set(0, 1);
  setStarSpeed(40, 60);
  setStarDepthColors(3, static_cast<std::int32_t>(0xFF9BBAC4),
                     static_cast<std::int32_t>(0xFFFFFFFF));
}

void Snow::update() {
  Rain::applyDrift(*this);
  GxStarField2D::update();
}

void Snow::registerClass() {
  gx::ClassBuilder<Snow>("ent.Snow").extends<gx::addons::GxStarField2D>().constructor<>();
}

}  // namespace game::ent
