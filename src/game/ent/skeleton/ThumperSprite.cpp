/*
 * Moves one striking part of the boss between initialY and targetY with a single tween that writes
 * y through tweenCB_posY. Starting a movement first drops the tween before it, so two never fight
 * over y. shoot() makes the full slam and has onTweenDone() play the impact and end the cycle,
 * while reload() and crush() run without a callback and so end silently. onCollide() flattens a
 * squeezed player and, in single player, lets the part settle. update() holds the tween while the
 * pre-level screen is up.
 */
#include "game/ent/skeleton/ThumperSprite.h"

#include <cmath>

#include "game/Audio.h"
#include "game/PlayState.h"
#include "game/Pools.h"
#include "game/Reg.h"
#include "game/ent/Crush.h"
#include "game/ent/ThumperDustEmitter.h"
#include "game/ent/char/qb/Quelbrand.h"
#include "gx/GxCamera.h"
#include "gx/GxGWorld.h"
#include "gx/GxSubState.h"
#include "gx/tweens/GxEase.h"
#include "gx/tweens/misc/NumTween.h"
#include "runtime/ClassBuilder.h"

namespace game::ent::skeleton {

using chr::qb::Quelbrand;
using gx::tweens::GxTween;

namespace {

// The menu class is looked up by its registered name; a missing play state, sub-state or class
// counts as not open.
bool preLevelScreenOpen() {
  if (!Reg::s || !Reg::s->subState) return false;
  const gx::Class* menu = gx::Registry::instance().findClass("menu.PreLevelMenu");
  return menu && Reg::s->subState->getClass() && Reg::s->subState->getClass()->isSubclassOf(menu);
}

gx::Dynamic quintIn() {
  return gx::Convert<gx::tweens::EaseCurve>::to(
      gx::tweens::EaseCurve(&gx::tweens::GxEase::quintIn));
}

}  // namespace

void ThumperSprite::construct(double X, double Y) {
  GxSprite::construct(X, Y);
  set_immovable(true);
}

void ThumperSprite::destroy() {
  dropTween();
  GxSprite::destroy();
}

void ThumperSprite::dropTween() {
  if (tween) tween->cancel();
  tween = nullptr;
}

void ThumperSprite::resetEnt() {
  set_active(true);
  set_y(initialY);
  crushed = false;
  paused = false;
  dropTween();
}

// Starts from the current y, not from initialY, so a slam ordered halfway through a return goes on
// from there. The completion callback is what ends a ping-pong tween, which would otherwise go on
// repeating.
void ThumperSprite::shoot(double length, double delay, bool oneShot) {
  dropTween();
  auto options = gx::make<gx::Record>(std::initializer_list<std::pair<std::string, gx::Dynamic>>{
      {"type", oneShot ? GxTween::ONESHOT : GxTween::PINGPONG},
      {"loopDelay", delay},
      {"startDelay", 0.0},
      {"complete", gx::Convert<GxTween::Complete>::to(
                       GxTween::Complete::bindBorrowed(this, &ThumperSprite::onTweenDone))}});
  // Without an ease the slam is linear.
  if (!slamsLinear()) options->set("ease", quintIn());
  tween =
      GxTween::num(y, targetY, length, options,
                   gx::Delegate<void(double)>::bindBorrowed(this, &ThumperSprite::tweenCB_posY));
}

void ThumperSprite::reload(double time) {
  dropTween();
  auto options = gx::make<gx::Record>(std::initializer_list<std::pair<std::string, gx::Dynamic>>{
      {"type", GxTween::ONESHOT}, {"ease", quintIn()}});
  tween =
      GxTween::num(y, initialY, time, options,
                   gx::Delegate<void(double)>::bindBorrowed(this, &ThumperSprite::tweenCB_posY));
}

// Replaces the slam with a short move to 6 above targetY: a part slamming to 100 settles at 94.
// The crushed flag keeps later contacts from restarting it until resetEnt().
void ThumperSprite::crush() {
  if (Reg::multiplayer) return;
  crushed = true;
  dropTween();
  tween =
      GxTween::num(y, targetY - SETTLE_ABOVE, SETTLE_TIME, nullptr,
                   gx::Delegate<void(double)>::bindBorrowed(this, &ThumperSprite::tweenCB_posY));
}

void ThumperSprite::onTweenDone(GxTween* done) {
  // Odd runs end at the far end and even ones back at the top, so only landing shakes, throws dust
  // and thuds.
  if (done->executions % 2 == 1) {
    gx::GxCamera* main = gx::GxG::camera.get();
    // A camera that is already shaking is left alone, so parts landing together don't stack their
    // shakes.
    if (Reg::s && main && main->_fxShakeOffset->x == 0 && main->_fxShakeOffset->y == 0) {
      Reg::s->shakeAt(this, 0.01, 0.1);
      if (Reg::s->subState) Reg::s->shakeAt(this, 0.01, 0.1);
    }
    for (bool left : {true, false}) {
      gx::Ref<ThumperDustEmitter> dust = Pools::thumperDusts->get<ThumperDustEmitter>();
      dust->config(this, left);
      if (Reg::s) Reg::s->emitters->add(dust);
    }
    Audio::play(Audio::BOSS_FIST);
  }
  if (done->executions == 2) {
    // Down and up once: the slam is over.
    if (done == tween.get())
      dropTween();
    else
      done->cancel();
  } else {
    // After the first run the way back takes 0.5 seconds, however long the slam down took.
    done->duration = RETURN_TIME;
  }
}

void ThumperSprite::onCollide(Quelbrand* p) {
  if (!Crush::squeezes(*this, p)) return;
  Crush::strike(p, Audio::BOSS_CRUSH);
  squash(p);
  if (!Reg::multiplayer) {
    if (!crushed) crush();
    return;
  }
  // Several players: the part keeps moving, so the victim is taken out of collisions and stopped
  // where it is. This scale replaces the one squash() has just set.
  p->scale->y = 0.8;
  p->allowCollisions = NONE;
  p->acceleration->y = 0;
  p->velocity->y = 0;
}

void ThumperSprite::squash(Quelbrand* p) {
  gx::tile::GxTilemap* map = Reg::s ? Reg::s->levelTilemap() : nullptr;
  // Cuts off what reaches below the last 16-pixel row line. With the map at 0, y 100 and height
  // 20, the feet are at 120, 8 past the line at 112, so the height becomes 12.
  if (map) p->set_height(p->height - std::fmod(p->y + p->height - map->y, 16));
  const double h = p->height / 20;
  // Shifts the picture to match its flattening: height 12 gives h 0.6, an offset of 4.8 + 2.4 =
  // 7.2 and a vertical scale of 0.6.
  p->offset->y = (1 - h) * 24 * 0.5 + h * 4;
  p->scale->y = h;
}

void ThumperSprite::onPause() {
  if (tween) tween->active = false;
}

bool ThumperSprite::set_active(bool value) {
  if (tween) tween->active = value;
  return GxSprite::set_active(value);
}

void ThumperSprite::update() {
  GxSprite::update();
  if (tween) tween->active = !preLevelScreenOpen();
  // Comes after the line above, since set_active() also stops the tween and must have the last
  // word while paused.
  if (paused) set_active(false);
}

void ThumperSprite::registerClass() {
  gx::ClassBuilder<ThumperSprite>("ent.skeleton.ThumperSprite")
      .extends<gx::GxSprite>()
      .implements<EntityCollidable>()
      .implements<EntityPauseable>()
      .constructor<double, double>({0.0, 0.0})
      .field("initialY", &ThumperSprite::initialY)
      .field("targetY", &ThumperSprite::targetY)
      .field("tween", &ThumperSprite::tween)
      .field("crushed", &ThumperSprite::crushed)
      .field("paused", &ThumperSprite::paused)
      .method("doneSetup", &ThumperSprite::doneSetup)
      .method("resetEnt", &ThumperSprite::resetEnt)
      .method("shoot", &ThumperSprite::shoot,
              {gx::Dynamic(1.0), gx::Dynamic(0.0), gx::Dynamic(false)})
      .method("reload", &ThumperSprite::reload, {gx::Dynamic(1.0)})
      .method("crush", &ThumperSprite::crush)
      .method("onCollide", &ThumperSprite::onCollide)
      .method("onTweenDone", &ThumperSprite::onTweenDone)
      .method("onPause", &ThumperSprite::onPause)
      .method("update", &ThumperSprite::update)
      .method("tweenCB_posY", &ThumperSprite::tweenCB_posY);
}

}  // namespace game::ent::skeleton
