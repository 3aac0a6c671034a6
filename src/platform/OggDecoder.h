#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// One open Ogg Vorbis stream, from a local file or from bytes in memory,
// decoded to 32-bit float frames of one (mono) or two (left, right) channels.
// Sources with more channels are folded to their front left and right.
// Not thread-safe: one decoder is used by one thread at a time.
class OggDecoder {
 public:
  using Bytes = std::shared_ptr<const std::vector<std::uint8_t>>;

  // Null, with the reason in *error, when the source cannot be opened or is
  // not Ogg Vorbis audio that can be played.
  static std::unique_ptr<OggDecoder> openFile(const std::string& path, std::string* error);
  static std::unique_ptr<OggDecoder> openMemory(Bytes bytes, std::string* error);

  ~OggDecoder();
  OggDecoder(const OggDecoder&) = delete;
  OggDecoder& operator=(const OggDecoder&) = delete;

  int rate() const { return rate_; }
  // Channels of the decoded frames: 1 or 2.
  int channels() const { return channels_; }
  // Frames in the whole stream as its header tells; -1 when unknown.
  std::int64_t frames() const { return frames_; }
  // The first value of a comment field ("TITLE", "ARTIST"); empty when absent.
  std::string comment(const std::string& field) const;

  // Decodes up to maxFrames frames into out (interleaved, channels() values a
  // frame). Returns the frames written: 0 at the end of the stream, also
  // when the rest cannot be decoded.
  int read(float* out, int maxFrames);
  // Moves to a frame; false when the stream cannot seek there.
  bool seek(std::int64_t frame);

  // Frame rates and lengths outside these bounds are refused as unusable.
  static constexpr int kMinRate = 1000;
  static constexpr int kMaxRate = 384000;

 private:
  struct Source;
  OggDecoder();
  static std::unique_ptr<OggDecoder> open(std::unique_ptr<Source> source, std::string* error);

  struct File;
  std::unique_ptr<Source> source_;
  std::unique_ptr<File> file_;
  int rate_ = 0;
  int channels_ = 0;
  int sourceChannels_ = 0;
  std::int64_t frames_ = -1;
  // Index of the right channel in the source's own channel order.
  int rightIndex_ = 1;
  bool failed_ = false;
};

}  // namespace platform
