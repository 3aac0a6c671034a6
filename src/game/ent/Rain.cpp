/*
 * Turns a star field into rain: construct sets its look and raises isRaining, update adjusts the
 * slant before the field moves, and destroy lowers the flag.
 */
#include "game/ent/Rain.h"

#include "game/PlayState.h"
#include "game/Reg.h"
#include "game/ent/char/qb/Quelbrand.h"
#include "gx/GxSprite.h"
#include "runtime/ClassBuilder.h"

namespace game::ent {

void Rain::construct() {
  GxStarField2D::construct(0, 0, 160, 90, 50);
  isRaining = true;
  scrollFactor->set(0, 0);
  // Scaling from the top-left corner makes the 160 by 90 field cover 320 by 180 pixels.
  origin->set(0, 0);
  scale->set(2, 2);
  set_alpha(0.6);
  bgColor = 0;
  rain = true;
  starVelocityOffset->set(0, 1);
  setStarSpeed(200, 250);
  setStarDepthColors(3, static_cast<std::int32_t>(0xFF7FAEE3),
                     static_cast<std::int32_t>(0xFF85D0ED));
}

void Rain::applyDrift(gx::addons::GxStarField2D& field) {
  if (Reg::multiplayer || !Reg::s || Reg::s->players.empty() || !field.starVelocityOffset) return;
  gx::GxSprite* p = Reg::s->players[0].get();
  if (!p) return;
  // Running left at half the maximum speed gives k = 0.5 and an offset of 0.25; running right
  // gives negative offsets.
  double k = -(p->velocity->x / p->maxVelocity->x);
  if (k >= 1) k = 1;
  field.starVelocityOffset->set_x(k * 0.5);
}

void Rain::update() {
  applyDrift(*this);
  GxStarField2D::update();
}

void Rain::destroy() {
  GxStarField2D::destroy();
  isRaining = false;
}

void Rain::registerClass() {
  gx::ClassBuilder<Rain>("ent.Rain")
      .extends<gx::addons::GxStarField2D>()
      .constructor<>()
      .staticField("isRaining", &isRaining);
}

}  // namespace game::ent
