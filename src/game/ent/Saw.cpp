/*
 * Runs the floor saws and the one sound they share. doneSetup puts a saw in the static list, the
 * first update of any saw starts the sound, and each update cuts affected players who overlap the
 * blade. When the sound ends, a static callback starts it again while living is above zero.
 * destroy lowers that count, and the saw that brings it to zero stops the sound.
 */
#include "game/ent/Saw.h"

#include <algorithm>

#include "game/Audio.h"
#include "game/PlayState.h"
#include "game/Reg.h"
#include "game/ent/char/qb/Quelbrand.h"
#include "game/util/ArtifactFix.h"
#include "gx/animation/GxAnimationController.h"
#include "gx/util/GxPoint.h"
#include "runtime/ClassBuilder.h"

namespace game::ent {

using chr::qb::Quelbrand;
using gx::system::GxSound;

void Saw::construct(double X, double Y) {
  GxSprite::construct(X, Y);
  util::ArtifactFix::loadAnim(this, gx::Dynamic("assets/images/saw.png"), FRAME_WIDTH,
                              FRAME_HEIGHT);
  animation->add("off", {0}, 16, true);
  animation->add("on", {0, 1}, 16, true);
  animation->play("on");
  // The box is 14 by 8 in a 16 by 10 frame: one column is left out on each side and two rows at
  // the top.
  set_width(FRAME_WIDTH - 2);
  offset->x = 1;
  set_height(FRAME_HEIGHT - 2);
  offset->y = 2;
  ++living;
  counted = true;
}

void Saw::doneSetup() {
  saws.emplace_back(this);
}

// One shared callback object, so destroy can compare a sound's onComplete with it and recognise
// the saw loop.
const GxSound::Callback& Saw::loopCallback() {
  static const GxSound::Callback callback(&Saw::loopEnded);
  return callback;
}

void Saw::loopSound() {
  startLoop();
}

void Saw::startLoop() {
  gx::Ref<GxSound> sound = Audio::play(Audio::SAW);
  // Without a sound no completion is set, so the loop does not start itself again.
  if (!sound) return;
  loopedSound = sound;
  sound->onComplete = loopCallback();
}

void Saw::loopEnded() {
  if (living > 0)
    startLoop();
  else
    loopedSound = nullptr;
}

void Saw::update() {
  GxSprite::update();
  if (!inittedSound) {
    inittedSound = true;
    loopSound();
  }
  if (!Reg::s) return;
  const std::vector<gx::Ref<Quelbrand>> players = Reg::s->players;
  for (const gx::Ref<Quelbrand>& player : players)
    if (player->affected && overlaps(player.get())) cut(player.get());
}

void Saw::cut(Quelbrand* player) {
  // In a match the blade goes on for the others.
  if (!Reg::multiplayer) animation->play("off");
  player->lyingDown = true;
  player->velocity->x = 0;
  player->acceleration->x = 0;
  // The point is taken from a pool and goes back right after die, so it must not be used past
  // put().
  gx::Ref<gx::util::GxPoint> impulse = gx::util::GxPoint::get(0, THROW_VELOCITY);
  player->die(RESPAWN_DELAY, SHAKE, impulse, nullptr);
  impulse->put();
  // The lying body gets a square box, its height set to its width.
  player->set_height(player->width);
  player->angularVelocity = player->facing == gx::GxObject::LEFT ? SPIN : -SPIN;
  Audio::play(Audio::DEATH_SAW);
}

void Saw::destroy() {
  // The list may hold the last reference.
  gx::Ref<Saw> keep(this);
  GxSprite::destroy();
  std::erase_if(saws, [this](const gx::Ref<Saw>& saw) { return saw.get() == this; });
  // A second destroy stops here, so a saw is subtracted from living only once.
  if (!counted) return;
  counted = false;
  if (--living > 0) return;
  // The sound may have been ended and reused by now: only our own loop is
  // stopped.
  if (loopedSound && loopedSound->exists && loopedSound->onComplete == loopCallback()) {
    // Cleared before stop, so that stopping the sound cannot lead into loopEnded.
    loopedSound->onComplete = nullptr;
    loopedSound->stop();
  }
  loopedSound = nullptr;
}

void Saw::initStatics() {
  saws.clear();
  inittedSound = false;
  loopedSound = nullptr;
  living = 0;
}

void Saw::registerClass() {
  gx::ClassBuilder<Saw>("ent.Saw")
      .extends<gx::GxSprite>()
      .implements<Entity>()
      .constructor<double, double>({0.0, 0.0})
      .staticField("saws", &saws)
      .staticMethod("clearInstanceList", &Saw::clearInstanceList)
      .staticField("inittedSound", &inittedSound)
      .staticField("loopedSound", &loopedSound)
      .method("doneSetup", &Saw::doneSetup)
      .method("resetEnt", &Saw::resetEnt)
      .method("loopSound", &Saw::loopSound)
      .dataFields();
}

}  // namespace game::ent
