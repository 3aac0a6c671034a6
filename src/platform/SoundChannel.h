#pragma once

#include <cstdint>

#include "platform/EventDispatcher.h"
#include "platform/SoundTransform.h"
#include "runtime/Ref.h"

namespace platform {

// One playing instance of a sound. While it plays the audio device holds
// it, so it goes on playing when nobody else does. At the end of its last
// run it dispatches "soundComplete" once, on the game thread between frames
// (never from the audio thread); stop() ends it without the event. Once it
// has finished it lets go of its listeners.
class SoundChannel : public EventDispatcher {
  GX_CLASS(SoundChannel, EventDispatcher)
 public:
  static constexpr const char* SOUND_COMPLETE = "soundComplete";

  void construct() {}

  // Milliseconds into the sound; where it ended once it is over.
  double position() const;
  // The largest sample of the latest mixed block on each side, after volume
  // and pan (0..1); 0 when the channel does not play.
  double leftPeak() const;
  double rightPeak() const;
  bool playing() const { return voice_ != 0; }

  // A copy of the volume and pan in use.
  gx::Ref<SoundTransform> soundTransform() const;
  // Copies the transform's values (null: volume 1, pan 0).
  void setSoundTransform(const SoundTransform* transform);
  // Ends playback at once; no "soundComplete" follows.
  void stop();

 private:
  friend class AudioDevice;
  // The device's side: the voice that plays it, and the end of playback.
  void started(std::uint32_t voice, double volume, double pan);
  // Playback is over at that position; with `complete`, "soundComplete" is
  // dispatched.
  void finished(double positionMs, bool complete);
  void peaks(double* left, double* right) const;

  std::uint32_t voice_ = 0;
  double volume_ = 1;
  double pan_ = 0;
  double endPosition_ = 0;
};

}  // namespace platform
