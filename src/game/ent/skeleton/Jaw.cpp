/*
 * Runs the lower jaw in two modes, chosen by isJawRhythm, which the script sets just before each
 * shot. With it off the jaw strikes along with the head; with it on, update opens and closes the
 * boss's mouth from the state of the jaw's tween and stretches two strips across the gap.
 */
#include "game/ent/skeleton/Jaw.h"

#include <algorithm>

#include "game/Reg.h"
#include "game/ent/char/qb/Quelbrand.h"
#include "game/ent/skeleton/Skeleton.h"
#include "gx/animation/GxAnimationController.h"
#include "runtime/ClassBuilder.h"

namespace game::ent::skeleton {

void Jaw::construct(Skeleton* boss, double X, double Y) {
  ThumperSprite::construct(X, Y);
  p = boss;
  isJawRhythm = false;
  loadGraphic(gx::Dynamic("assets/images/boss_jaw.png"), true, 17, 7);
  animation->add("closed", {0}, 30, true);
  animation->add("opened", {1}, 30, true);
  animation->play("closed");
  left = gx::make<JawHolder>();
  right = gx::make<JawHolder>();
}

void Jaw::destroy() {
  p = nullptr;
  left = right = nullptr;
  ThumperSprite::destroy();
}

void Jaw::doneSetup() {
  targetY = y;
  // The rest height is taken from the head, so the boss must be in place first; without one the
  // jaw rests at its target.
  if (p) set_y(p->y + p->height + 2);
  initialY = y;
  resetEnt();
}

void Jaw::onCollide(chr::qb::Quelbrand* player) {
  ThumperSprite::onCollide(player);
  // With a single player, a crush by the jaw in a head slam counts for the head too; a bite does
  // not pass it on.
  if (!Reg::multiplayer && !isJawRhythm && crushed && p) p->crush();
}

void Jaw::onTweenDone(gx::tweens::GxTween* done) {
  // The bite comes back as fast as it went down.
  const double kept = done->duration;
  ThumperSprite::onTweenDone(done);
  done->duration = kept;
}

void Jaw::moveMouth() {
  if (!p) return;
  if (!isJawRhythm) {
    p->animation->play("idle", true);
    return;
  }
  if (!tween || tween->duration <= 0) return;
  // The delay is not progress: with delay 1.5 and duration 0.1, the mouth stays as it is until 1.5
  // s, and 1.55 s gives 0.5.
  const double progress =
      std::max(tween->_secondsSinceStart - tween->_delayToUse, 0.0) / tween->duration;
  if (progress <= 0) return;
  const char* wanted = tween->backward ? "close" : "open";
  if (p->animation->get_name() != wanted) p->animation->play(wanted);
}

void Jaw::showHolders() {
  if (!isJawRhythm) {
    animation->play("closed");
    if (left) left->set_visible(false);
    if (right) right->set_visible(false);
    return;
  }
  if (y == initialY) {
    animation->play("closed");
    return;
  }
  animation->play("opened");
  const double drop = y - initialY;
  for (JawHolder* h : {left.get(), right.get()}) {
    if (!h) continue;
    h->set_visible(true);
    h->set_x(h == left.get() ? x : x + width - h->width);
    // The strip's graphic is 1 pixel high, so the scale is its length. A drop of 6 gives scale 6
    // and offset -3, which hangs it from the rest height.
    h->scale->y = drop;
    h->offset->y = -drop * 0.5;
    h->set_y(initialY);
  }
}

void Jaw::update() {
  moveMouth();
  showHolders();
  ThumperSprite::update();
}

void Jaw::registerClass() {
  gx::ClassBuilder<Jaw>("ent.skeleton.Jaw")
      .extends<ThumperSprite>()
      .field("isJawRhythm", &Jaw::isJawRhythm)
      .field("left", &Jaw::left)
      .field("right", &Jaw::right)
      .method("doneSetup", &Jaw::doneSetup)
      .method("onCollide", &Jaw::onCollide)
      .method("onTweenDone", &Jaw::onTweenDone)
      .method("update", &Jaw::update);
}

}  // namespace game::ent::skeleton
