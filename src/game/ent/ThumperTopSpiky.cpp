/*
 * Adds a deadly top to the head. onCollide first runs the plain head's crush test, then kills a
 * player touching from above and lays its hitbox flat; the picture comes through the overridden
 * getAsset.
 */
#include "game/ent/ThumperTopSpiky.h"

#include "game/Audio.h"
#include "game/ent/char/qb/Quelbrand.h"
#include "gx/util/GxPoint.h"
#include "runtime/ClassBuilder.h"

namespace game::ent {

using gx::GxObject;

std::string ThumperTopSpiky::getAsset() const {
  return "assets/images/thumper_top_spiky.png";
}

void ThumperTopSpiky::onCollide(chr::qb::Quelbrand* p) {
  ThumperTop::onCollide(p);
  // Only something that came down onto the head this frame meets the spikes.
  if (!isTouching(GxObject::UP) || !p->affected) return;
  Audio::play(Audio::DEATH_THUMPER_SPIKES);
  p->lyingDown = true;
  p->acceleration->x = 0;
  p->velocity->x = 0;
  // Borrowed from the point pool and given back right after die, so it must not be used later.
  gx::Ref<gx::util::GxPoint> impulse = gx::util::GxPoint::get(0, -260);
  p->die(0.4, 0.02, impulse);
  impulse->put();
  p->set_height(p->width);
  p->angularVelocity = p->facing == GxObject::LEFT ? SPIN : -SPIN;
}

void ThumperTopSpiky::registerClass() {
  gx::ClassBuilder<ThumperTopSpiky>("ent.ThumperTopSpiky")
      .extends<ThumperTop>()
      .constructor<double, double, double, double, bool>();
}

}  // namespace game::ent
