#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/OggDecoder.h"

namespace platform {

// The audio of one sound, shared by every channel that plays it: either its
// frames decoded whole (short effects) or the source it is streamed from
// (long music: each channel opens its own decoder on the file or bytes).
// Immutable once made, so the audio thread may read it while the game
// thread holds it.
class AudioClip {
 public:
  // Sounds longer than this (about 12 s at 44.1 kHz) are streamed instead
  // of decoded whole, which also bounds the memory a file can claim.
  static constexpr std::int64_t kMaxDecodedFrames = std::int64_t{1} << 19;

  // Null, with the reason in *error, when the source is missing or is not
  // playable Ogg Vorbis audio. With stream the audio is never decoded whole.
  static std::shared_ptr<const AudioClip> fromFile(const std::string& path, bool stream,
                                                   std::string* error);
  static std::shared_ptr<const AudioClip> fromBytes(OggDecoder::Bytes bytes, bool stream,
                                                    std::string* error);
  // Frames made by code (interleaved, 1 or 2 channels).
  static std::shared_ptr<const AudioClip> fromFrames(std::vector<float> frames, int channels,
                                                     int rate);

  int rate() const { return rate_; }
  int channels() const { return channels_; }
  // -1 for a stream whose length is unknown.
  std::int64_t frames() const { return frames_; }
  double lengthMs() const { return frames_ > 0 ? frames_ * 1000.0 / rate_ : 0; }
  bool streamed() const { return streamed_; }
  // The decoded frames; empty for a streamed clip.
  const std::vector<float>& pcm() const { return pcm_; }
  // A new decoder at the start of the source (streamed clips); null when it
  // can no longer be opened.
  std::unique_ptr<OggDecoder> openStream() const;

  // From the stream's comments; empty when absent.
  const std::string& title() const { return title_; }
  const std::string& artist() const { return artist_; }

 private:
  static std::shared_ptr<const AudioClip> fromDecoder(std::unique_ptr<OggDecoder> decoder,
                                                      bool stream, std::string path,
                                                      OggDecoder::Bytes bytes);

  int rate_ = 44100;
  int channels_ = 2;
  std::int64_t frames_ = 0;
  bool streamed_ = false;
  std::vector<float> pcm_;
  std::string path_;
  OggDecoder::Bytes bytes_;
  std::string title_;
  std::string artist_;
};

}  // namespace platform
