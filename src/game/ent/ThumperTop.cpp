/*
 * Runs the head as a loop of tweens. construct works out both ends of the travel and calls
 * resetEnt, which makes the tween; its steps move the head through tweenCB_posY, and each finished
 * leg goes to onTweenDone. update switches the tween on and onPause switches it off. A collision
 * goes through onCollide to squash and, in single play, to haltOnBody, which replaces the tween
 * until the next resetEnt.
 */
#include "game/ent/ThumperTop.h"

#include <cmath>

#include "game/Audio.h"
#include "game/PlayState.h"
#include "game/Pools.h"
#include "game/Reg.h"
#include "game/ent/Crush.h"
#include "game/ent/EntGroup.h"
#include "game/ent/ThumperDustEmitter.h"
#include "game/ent/char/qb/Quelbrand.h"
#include "gx/GxCamera.h"
#include "gx/GxGWorld.h"
#include "gx/tweens/GxEase.h"
#include "gx/tweens/misc/NumTween.h"
#include "runtime/ClassBuilder.h"

namespace game::ent {

using chr::qb::Quelbrand;
using gx::GxObject;
using gx::tweens::GxTween;

void ThumperTop::construct(double X, double Y, double start, double loop, bool extraWidth) {
  GxSprite::construct(X, Y, gx::Dynamic(getAsset()));
  if (Reg::s) {
    const gx::Ref<gx::GxBasic> self(this);
    Reg::s->ents->add(self);
    Reg::s->toCollide->add(self);
    Reg::s->toPreCollide->add(self);
  }
  startDelay = start;
  loopDelay = loop;
  // Shifting the picture back by the same 2 px keeps it in place while the hitbox grows: a 32 px
  // head at x 100 gets a hitbox from 98 to 134.
  if (extraWidth) {
    set_x(x - 2);
    set_width(width + 4);
    offset->x = -2;
  }
  set_height(height - 4);
  offset->y += 2;
  // Uses the height after trimming. With a hitbox 16 high and the base at Y 100, initialY is 52
  // and targetY 84, where the head's bottom meets the base.
  set_y(y - height - DROP);
  initialY = y;
  targetY = Y - height;
  set_immovable(true);
  set_solid(true);
  resetEnt();
}

void ThumperTop::destroy() {
  cancelTimers();
  tween = nullptr;
  machinerySoundTimer = nullptr;
  GxSprite::destroy();
}

std::string ThumperTop::getAsset() const {
  return "assets/images/thumper_top.png";
}

void ThumperTop::cancelTimers() {
  if (tween) tween->cancel();
  if (machinerySoundTimer) machinerySoundTimer->cancel();
}

void ThumperTop::resetEnt() {
  active = true;
  // Comes before the tween is made, since the tween takes its starting value from y.
  set_y(initialY);
  crushed = false;
  cancelTimers();
  auto options = gx::make<gx::Record>(std::initializer_list<std::pair<std::string, gx::Dynamic>>{
      {"type", GxTween::PINGPONG},
      {"ease",
       gx::Convert<gx::tweens::EaseCurve>::to(gx::tweens::EaseCurve(&gx::tweens::GxEase::quintIn))},
      {"complete",
       gx::Convert<GxTween::Complete>::to(GxTween::Complete::bind(this, &ThumperTop::onTweenDone))},
      {"startDelay", startDelay},
      {"loopDelay", loopDelay}});
  tween = GxTween::num(y, targetY, FALL_TIME, options,
                       gx::Delegate<void(double)>::bind(this, &ThumperTop::tweenCB_posY));
  // The first update starts it, so nothing moves before the level runs.
  tween->active = false;
}

void ThumperTop::onPause() {
  if (tween) tween->active = false;
}

void ThumperTop::update() {
  GxSprite::update();
  if (tween) tween->active = Reg::s && !Reg::s->subState;
}

void ThumperTop::tweenCB_posY(double value) {
  set_y(value);
}

// Leg 1 is the drop and leg 2 the rise, so counts 1, 3 and 5 are landings and even ones return
// early.
void ThumperTop::onTweenDone(GxTween* done) {
  if (done->executions % 2 == 0) return;
  gx::GxCamera* main = gx::GxG::camera.get();
  // A view already shaken off its place is left alone, so a head landing during a shake does not
  // start another.
  const bool stillView = main && main->_fxShakeOffset->x == 0 && main->_fxShakeOffset->y == 0;
  if (Reg::s && isOnScreen() && stillView) Reg::s->shakeAt(this, 0.01, 0.1);
  for (bool left : {true, false}) {
    gx::Ref<ThumperDustEmitter> dust = Pools::thumperDusts->get<ThumperDustEmitter>();
    dust->config(this, left);
    if (Reg::s) Reg::s->emitters->add(dust);
  }
  Audio::play(Audio::THUMPER_IMPACT);
  // The machinery sounds as the head starts to rise.
  machinerySoundTimer = gx::make<gx::util::GxTimer>(
      loopDelay, gx::delegate([](gx::util::GxTimer*) { Audio::play(Audio::THUMPER_MACHINERY); }),
      1);
}

void ThumperTop::onCollide(Quelbrand* p) {
  if (!Crush::squeezes(*this, p)) return;
  Crush::strike(p, Audio::DEATH_ELEVATOR);
  squash(p);
}

void ThumperTop::squash(Quelbrand* p) {
  gx::tile::GxTilemap* map = Reg::s ? Reg::s->levelTilemap() : nullptr;
  if (map) {
    // The feet go up to the tile line above them.
    const double bottom = p->y + p->height;
    // A bottom at 204 with the map at 0 is 12 past the line at 192, so a height of 20 becomes 8.
    p->set_height(p->height - std::fmod(bottom - map->y, 16));
  }
  // A height of 8 gives h 0.4, offset 7.2 + 1.6 = 8.8 and scale 0.4: above the single-play floor
  // of 0.2, but raised to 0.8 in multiplayer.
  const double h = p->height / PLAYER_HEIGHT;
  p->offset->y = (1 - h) * 24 * 0.5 + h * 4;
  p->scale->y = h;
  const double floor = Reg::multiplayer ? MULTI_SQUASH_FLOOR : SINGLE_SQUASH_FLOOR;
  if (p->scale->y < floor) {
    p->scale->y = floor;
    p->allowCollisions = GxObject::NONE;
    p->acceleration->y = 0;
  }
  if (!Reg::multiplayer) haltOnBody();
}

// The crushed flag lets this run once per reset; without it each further squeeze would start the
// short tween afresh. No completion callback is passed, so this stop throws no dust and makes no
// impact sound.
void ThumperTop::haltOnBody() {
  if (crushed) return;
  crushed = true;
  if (tween) tween->cancel();
  tween = GxTween::num(y, targetY - HALT_ABOVE, HALT_TIME, nullptr,
                       gx::Delegate<void(double)>::bind(this, &ThumperTop::tweenCB_posY));
}

void ThumperTop::registerClass() {
  gx::ClassBuilder<ThumperTop>("ent.ThumperTop")
      .extends<gx::GxSprite>()
      .implements<EntityCollidable>()
      .implements<EntityPauseable>()
      .constructor<double, double, double, double, bool>()
      .field("initialY", &ThumperTop::initialY)
      .field("targetY", &ThumperTop::targetY)
      .field("tween", &ThumperTop::tween)
      .field("machinerySoundTimer", &ThumperTop::machinerySoundTimer)
      .field("startDelay", &ThumperTop::startDelay)
      .field("loopDelay", &ThumperTop::loopDelay)
      .field("crushed", &ThumperTop::crushed)
      .method("getAsset", &ThumperTop::getAsset)
      .method("onCollide", &ThumperTop::onCollide)
      .method("resetEnt", &ThumperTop::resetEnt)
      .method("onPause", &ThumperTop::onPause)
      .method("tweenCB_posY", &ThumperTop::tweenCB_posY)
      .method("onTweenDone", &ThumperTop::onTweenDone);
}

}  // namespace game::ent
