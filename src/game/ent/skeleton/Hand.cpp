/*
 * Adds a fist's reactions to the slam of ThumperSprite. doneSetup turns the placed position into a
 * rest height and a slam target, onCollide flicks a player on top or sets a sideways speed, and
 * update either lets that speed run or eases the fist home.
 */
#include "game/ent/skeleton/Hand.h"

#include "game/Audio.h"
#include "game/Reg.h"
#include "game/ent/char/qb/Quelbrand.h"
#include "game/ent/skeleton/TrailFollow.h"
#include "game/util/ArtifactFix.h"
#include "runtime/ClassBuilder.h"

namespace game::ent::skeleton {

void Hand::construct(double X, double Y) {
  ThumperSprite::construct(X, Y);
  util::ArtifactFix::loadAnim(this, gx::Dynamic("assets/images/boss_hand.png"), 25, 25);
  animation->add("fist", {0}, 30, false);
  animation->add("flick", {2, 3, 4, 5}, 48, false);
  animation->add("flickmulti", {2, 3, 4, 5, 5, 5, 5, 4, 3, 2, 1, 0}, 48, false);
  animation->play("fist");
  set_height(17);
  offset->y = 8;
}

void Hand::doneSetup() {
  // Taken before the fist is raised. Placed at y = 100 with height 17, it rests at 61 and slams to
  // 101.
  targetY = y + 1;
  set_y(y - (height + 22));
  initialY = y;
  initialX = x;
  resetEnt();
}

void Hand::resetEnt() {
  ThumperSprite::resetEnt();
  animation->play("fist");
}

void Hand::onCollide(chr::qb::Quelbrand* p) {
  ThumperSprite::onCollide(p);
  if (isTouching(UP)) {
    p->velocity->x = 0;
    p->acceleration->x = 0;
    p->velocity->y = p->jumpVel * 4;
    // The multiplayer flick runs back to frame 0 and closes the fist; the other one stops with the
    // finger out.
    animation->play(Reg::multiplayer ? "flickmulti" : "flick", true);
    Audio::play(Audio::BOSS_FLICK);
  } else if (isTouching(LEFT)) {
    velocity->x = -PUSH_SPEED;
  } else if (isTouching(RIGHT)) {
    velocity->x = PUSH_SPEED;
  }
}

void Hand::onTweenDone(gx::tweens::GxTween* done) {
  ThumperSprite::onTweenDone(done);
  TrailFollow::onArrival(this, done);
}

void Hand::update() {
  // Positive means towards the head; the right fist is flipped, so its sign is turned.
  double give = x - initialX;
  if (flipX) give = -give;
  if (!(give < MAX_GIVE && (isTouching(LEFT) || isTouching(RIGHT)))) {
    velocity->x = 0;
    // Covers a fifth of the way per update: 10 pixels off becomes 8, then 6.4.
    set_x(initialX * 0.2 + x * 0.8);
  }
  ThumperSprite::update();
}

void Hand::registerClass() {
  gx::ClassBuilder<Hand>("ent.skeleton.Hand")
      .extends<ThumperSprite>()
      .constructor<double, double>({0.0, 0.0})
      .field("initialX", &Hand::initialX)
      .method("doneSetup", &Hand::doneSetup)
      .method("resetEnt", &Hand::resetEnt)
      .method("onCollide", &Hand::onCollide)
      .method("onTweenDone", &Hand::onTweenDone)
      .method("update", &Hand::update);
}

}  // namespace game::ent::skeleton
