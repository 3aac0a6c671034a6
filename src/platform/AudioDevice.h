#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/AudioClip.h"
#include "runtime/Ref.h"

namespace platform {

class SoundChannel;

// The sound output: one mixer (AudioMixer) fed to SDL's audio device. The
// device is opened by the first play. Its audio thread runs only the mixer,
// under the device's lock; the game thread takes the same lock
// (SDL_LockAudioDevice) for every change to the mixer. Voices that end are
// left in the mixer and collected by deliverEvents(), which the stage calls
// on the game thread between frames: that is where "soundComplete" is
// dispatched, so no game code ever runs on the audio thread.
//
// Without a usable device the output is silent: the mixer is then advanced
// by deliverEvents() from the platform clock, so sounds still start, move on
// and complete as if heard. Tests can instead mix by hand (useManualMixing):
// no device and no thread, a fixed block size, exact positions.
class AudioDevice {
 public:
  enum class Mode { CLOSED, DEVICE, SILENT, MANUAL };

  AudioDevice() = delete;

  // A new channel playing the clip, or null when every voice is taken or the
  // clip's stream cannot be opened. `repeats` is how many times it plays
  // again from startMs after the first run.
  static gx::Ref<SoundChannel> play(std::shared_ptr<const AudioClip> clip, double startMs,
                                    std::int32_t repeats, double volume, double pan);

  // Dispatches "soundComplete" for every channel whose sound ended since the
  // last call; in silent mode first advances the mixer by the time passed.
  static void deliverEvents();

  // Stops every channel (without completions) and closes the device; the
  // next play opens it again.
  static void close();

  // No device, no thread: the mixer runs only in mixBlocks, `blockFrames`
  // frames a block, at the given output rate.
  static void useManualMixing(int rate = 44100, int blockFrames = 441);
  static void mixBlocks(int count = 1);
  // The stereo frames of the latest block mixed by hand (interleaved).
  static const std::vector<float>& lastBlock();

  static Mode mode();
  // Frames a second of the output; 0 while closed.
  static int outputRate();
  // Channels that are playing (their completion not yet delivered).
  static int playingCount();

 private:
  friend class SoundChannel;
  static void stop(SoundChannel* channel);
  static void setTransform(const SoundChannel* channel, double volume, double pan);
  static bool read(const SoundChannel* channel, double* positionMs, double* leftPeak,
                   double* rightPeak);
};

}  // namespace platform
