#pragma once

#include <string>

#include "gx/system/GxSound.h"
#include "runtime/Object.h"
#include "runtime/Ref.h"

namespace game::util {

// One cross-faded channel of the music manager: told to play something new,
// it fades its current sound out over FADE_TIME, then starts the new sound
// and fades it in over the next FADE_TIME, ending exactly at the target
// volume. The music channel plays through the engine's music slot; an
// environment channel plays a looping sound of its own and stops and
// releases the outgoing one when the new one starts.
class TrackFader : public gx::Object {
  GX_CLASS(TrackFader, gx::Object)
 public:
  static constexpr double FADE_TIME = 0.2;

  void construct(bool isMusic);

  // Starts a cross-fade to the sound at path id, ending at volume.
  void play(const std::string& id, double volume);
  // Stops and releases the sound at once and ends a pending fade, so nothing
  // starts afterwards.
  void stop();
  // Advances the fade by one step of GxG::elapsed.
  void update();
  // The engine has just destroyed the sounds that do not persist and may
  // reuse them: a channel lets go of a sound that is no longer its own.
  void onStateSwitch();

  static void registerClass();

  // Seconds left: above 0 while the old sound fades out, from 0 to -FADE_TIME
  // while the new one fades in.
  double timer = 0;
  double oldMusicVolume = 0;
  std::string newMusicID;
  double newMusicVolume = 0;
  bool newMusicPlayed = false;
  bool isMusic = false;
  gx::Ref<gx::system::GxSound> sound;
  bool active = false;

 private:
  void startNewSound();
  void release();
};

}  // namespace game::util
