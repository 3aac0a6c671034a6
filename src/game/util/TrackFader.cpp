/*
 * Runs one fading sound channel on a single timer that falls from FADE_TIME through 0 to
 * -FADE_TIME. play only records the request and sets the timer; the sound itself changes in
 * update, which drives the volume from the timer and calls startNewSound once when it reaches 0.
 * The music branch works through the engine's shared slot, the other owns its sound and must
 * release it, so onStateSwitch tests ownership differently for each.
 */
#include "game/util/TrackFader.h"

#include "gx/GxGFrontEnds.h"
#include "gx/GxGTime.h"
#include "gx/system/frontEnds/SoundFrontEnd.h"
#include "runtime/ClassBuilder.h"

namespace game::util {

namespace GxG = gx::GxG;

void TrackFader::construct(bool music) {
  isMusic = music;
  active = false;
  sound = nullptr;
  newMusicPlayed = false;
}

void TrackFader::play(const std::string& id, double volume) {
  active = true;
  newMusicID = id;
  newMusicVolume = volume;
  timer = FADE_TIME;
  newMusicPlayed = false;
  // Reads the volume the sound has right now, so a play in the middle of a fade goes on from that
  // level without a jump.
  if (sound) oldMusicVolume = sound->get_volume();
}

void TrackFader::release() {
  // The field is emptied before the sound is stopped and destroyed, so a call that comes back to
  // this channel meanwhile finds no sound.
  gx::Ref<gx::system::GxSound> old = std::move(sound);
  if (!old) return;
  old->stop();
  old->destroy();
}

void TrackFader::stop() {
  release();
  active = false;
}

void TrackFader::startNewSound() {
  newMusicPlayed = true;
  if (isMusic) {
    // The engine's one music slot: the outgoing theme is replaced.
    GxG::sound->playMusic(gx::Dynamic(newMusicID), newMusicVolume);
    sound = GxG::sound->music;
    return;
  }
  release();
  sound = GxG::sound->play(newMusicID, newMusicVolume, true, false);
}

void TrackFader::update() {
  if (!active) return;
  timer -= GxG::elapsed;
  if (timer > 0) {
    // With an old volume of 0.8 and 0.05 seconds left, this sets 0.8 * 0.05 / 0.2 = 0.2.
    if (sound)
      sound->set_volume(oldMusicVolume * timer / FADE_TIME);
    else
      timer /= 2;  // nothing to fade out: the wait halves each step
  } else if (timer > -FADE_TIME) {
    // newMusicPlayed keeps the later steps of the fade-in from starting the sound again.
    if (!newMusicPlayed) startNewSound();
    if (sound) sound->set_volume(newMusicVolume * -timer / FADE_TIME);
  } else {
    // Reached at -FADE_TIME or below, also by one long step; the exact target volume is set
    // because the last fade-in step normally stops short of it.
    active = false;
    if (sound) sound->set_volume(newMusicVolume);
  }
}

void TrackFader::onStateSwitch() {
  if (!sound) return;
  const bool ours = isMusic ? sound == GxG::sound->music : sound->persist;
  // Only the reference is dropped, without stop or destroy, since the object may already serve
  // another sound.
  if (!ours) sound = nullptr;
}

void TrackFader::registerClass() {
  gx::ClassBuilder<TrackFader>("util.TrackFader")
      .constructor<bool>({false})
      .field("timer", &TrackFader::timer)
      .field("oldMusicVolume", &TrackFader::oldMusicVolume)
      .field("newMusicID", &TrackFader::newMusicID)
      .field("newMusicVolume", &TrackFader::newMusicVolume)
      .field("newMusicPlayed", &TrackFader::newMusicPlayed)
      .field("isMusic", &TrackFader::isMusic)
      .field("sound", &TrackFader::sound)
      .field("active", &TrackFader::active)
      .method("play", &TrackFader::play)
      .method("stop", &TrackFader::stop)
      .method("update", &TrackFader::update);
}

}  // namespace game::util
