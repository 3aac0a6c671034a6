#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/AudioClip.h"
#include "platform/AudioVoice.h"

namespace platform {

// Sums the playing voices into one block of stereo float frames at the
// output rate. It knows no threads: the audio device calls mix() from its
// audio thread and every other call from the game thread, all under the
// device's lock; tests and benchmarks call it directly.
//
// Voices are created and freed only by the game thread: add() builds them,
// remove() and takeEnded() hand them back so they are freed after the lock
// is let go. mix() never allocates, frees or blocks, apart from what a
// stream's decoder reads from its file.
class AudioMixer {
 public:
  // A play beyond this many voices gets no channel.
  static constexpr int kMaxVoices = 64;

  explicit AudioMixer(int outputRate);

  int outputRate() const { return outputRate_; }
  int voiceCount() const { return static_cast<int>(voices_.size()); }

  // Adds a voice, already built (outside the lock) with make(). Returns its
  // id, or 0 when every voice is taken.
  std::uint32_t add(std::unique_ptr<AudioVoice> voice);
  // A voice for the clip, with an id no other voice of this mixer has.
  std::unique_ptr<AudioVoice> make(std::shared_ptr<const AudioClip> clip, double startMs,
                                   std::int32_t repeats, double volume, double pan);
  // Takes the voice out; null when it is not (or no longer) in the mixer.
  std::unique_ptr<AudioVoice> remove(std::uint32_t id);
  AudioVoice* find(std::uint32_t id) const;

  // Mixes `frames` stereo frames into out, replacing what it held.
  void mix(float* out, int frames);
  // Moves the voices that have played to their end out of the mixer, in
  // mixer order, appending them to `into`.
  void takeEnded(std::vector<std::unique_ptr<AudioVoice>>& into);

 private:
  int outputRate_;
  std::uint32_t nextId_ = 1;
  std::vector<std::unique_ptr<AudioVoice>> voices_;
};

}  // namespace platform
