#include "game/ent/Platform.h"

#include "game/Audio.h"
#include "game/PlayState.h"
#include "game/Reg.h"
#include "game/ent/char/qb/Quelbrand.h"
#include "runtime/ClassBuilder.h"

namespace game::ent {

void Platform::construct(double X, double Y) {
  deltax = 0;
  fired = false;
  speedx = 960;
  GxSprite::construct(X, Y, gx::Dynamic("assets/images/platform.png"));
  set_immovable(true);
  // The top 4 pixels of the picture lie above the solid part.
  set_height(height - 4);
  offset->y += 4;
  if (Reg::s) {
    Reg::s->toCollide->add(gx::Ref<gx::GxBasic>(this));
    Reg::s->toPreCollide->add(gx::Ref<gx::GxBasic>(this));
  }
}

void Platform::doneSetup() {
  initPos = gx::make<gx::util::GxPoint>(x, y);
  maxVelocity->x = speedx;
}

void Platform::resetEnt() {
  if (initPos) setPosition(initPos->x, initPos->y);
  fired = false;
  acceleration->set(0, 0);
  velocity->set(0, 0);
  stopSound();
}

void Platform::stopSound() {
  if (sound) sound->stop();
  sound = nullptr;
}

void Platform::update() {
  // The end is tested before the move, so the platform stops up to one
  // update's travel past it.
  if (initPos &&
      ((deltax < 0 && initPos->x + deltax >= x) || (deltax > 0 && x >= initPos->x + deltax))) {
    velocity->set(0, 0);
    acceleration->set(0, 0);
    stopSound();
  }
  GxSprite::update();
}

void Platform::onCollide(chr::qb::Quelbrand* player) {
  player->isOnMovingPlatform = CARRY_UPDATES;
  if (fired || !player->isTouching(gx::GxObject::DOWN)) return;
  fired = true;
  // A platform without a distance has nowhere to go (and no direction to
  // divide out).
  const double direction = deltax > 0 ? 1 : deltax < 0 ? -1 : 0;
  velocity->x = maxVelocity->x * direction;
  sound = Audio::play(Audio::ELEVATOR);
}

void Platform::destroy() {
  // The engine ends the sounds of a state that is left.
  sound = nullptr;
  initPos = nullptr;
  GxSprite::destroy();
}

void Platform::registerClass() {
  gx::ClassBuilder<Platform>("ent.Platform")
      .extends<gx::GxSprite>()
      .implements<EntityCollidable>()
      .constructor<double, double>({0.0, 0.0})
      .field("speedx", &Platform::speedx)
      .field("deltax", &Platform::deltax)
      .field("initPos", &Platform::initPos)
      .field("fired", &Platform::fired)
      .field("sound", &Platform::sound)
      .method("doneSetup", &Platform::doneSetup)
      .method("resetEnt", &Platform::resetEnt)
      .method("onCollide", &Platform::onCollide)
      .method("stopSound", &Platform::stopSound)
      .dataFields({"speedx", "deltax"});
}

}  // namespace game::ent
