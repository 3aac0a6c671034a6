#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/AudioClip.h"
#include "platform/OggDecoder.h"

namespace platform {

// One playing sound inside the mixer: where it is in its clip, how many
// repeats are left, and its left and right gains. Made and freed on the game
// thread; mixed on the audio thread while the mixer's lock is held.
//
// A run plays from the start frame to the clip's end; each repeat runs again
// from the start frame. The clip is read at its own rate and resampled
// linearly to the output rate (a plain copy when the rates agree).
class AudioVoice {
 public:
  // A streamed clip decodes into a window of this many frames.
  static constexpr int kWindowFrames = 4096;

  AudioVoice(std::uint32_t id, std::shared_ptr<const AudioClip> clip, int outputRate,
             double startMs, std::int32_t repeats);

  std::uint32_t id() const { return id_; }
  bool ended() const { return ended_; }
  // The clip's stream could not be opened at the start position: the voice
  // has nothing to play.
  bool failed() const { return failed_; }
  // Milliseconds into the clip.
  double positionMs() const;
  // The largest output sample of the last mixed block, per side.
  float leftPeak() const { return peakL_; }
  float rightPeak() const { return peakR_; }

  // Volume 0 or more (1 = as recorded); pan -1 (left only) .. 1 (right only)
  // turns the other side down.
  void setTransform(double volume, double pan);
  // Adds up to `frames` stereo frames into out; marks the voice ended once
  // its last run is played.
  void mixInto(float* out, int frames);

 private:
  // Makes frame floor(pos_) and the lookahead after it readable; false
  // when a stream ends before it.
  bool ensureWindow();
  bool nextRun();
  bool seekStream(std::int64_t frame);
  template <int Channels, bool Interpolate>
  void render(float* out, int frames);

  std::uint32_t id_;
  std::shared_ptr<const AudioClip> clip_;
  std::unique_ptr<OggDecoder> stream_;
  std::vector<float> window_;
  // The frames readable now: [winStart_, winStart_ + winFrames_).
  const float* data_ = nullptr;
  std::int64_t winStart_ = 0;
  std::int64_t winFrames_ = 0;
  int channels_;
  int rate_;
  double step_;
  // Frames that must be readable past the current one before a block is
  // rendered from a stream's window.
  std::int64_t lookahead_;
  std::int64_t start_ = 0;
  // End of the clip; for a stream of unknown length, lowered when it ends.
  std::int64_t end_ = 0;
  std::int32_t repeats_ = 0;
  double pos_ = 0;
  float gainL_ = 1;
  float gainR_ = 1;
  float peakL_ = 0;
  float peakR_ = 0;
  bool ended_ = false;
  bool failed_ = false;
};

}  // namespace platform
