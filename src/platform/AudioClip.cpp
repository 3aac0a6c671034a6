/*
 * Builds immutable sound clips from a file, from bytes in memory or from samples made by code. The
 * first two open an Ogg decoder and share one path, which either decodes the sound whole or keeps
 * only its source. A streamed clip later hands out fresh decoders on that source, so several
 * voices can read it, each at its own position.
 */
#include "platform/AudioClip.h"

#include <algorithm>

namespace platform {

std::shared_ptr<const AudioClip> AudioClip::fromFile(const std::string& path, bool stream,
                                                     std::string* error) {
  std::unique_ptr<OggDecoder> decoder = OggDecoder::openFile(path, error);
  if (!decoder) return nullptr;
  return fromDecoder(std::move(decoder), stream, path, nullptr);
}

std::shared_ptr<const AudioClip> AudioClip::fromBytes(OggDecoder::Bytes bytes, bool stream,
                                                      std::string* error) {
  std::unique_ptr<OggDecoder> decoder = OggDecoder::openMemory(bytes, error);
  if (!decoder) return nullptr;
  // The bytes are moved only now, because openMemory above still needed them; the clip keeps them
  // for the decoders opened later.
  return fromDecoder(std::move(decoder), stream, std::string(), std::move(bytes));
}

std::shared_ptr<const AudioClip> AudioClip::fromFrames(std::vector<float> frames, int channels,
                                                       int rate) {
  auto clip = std::make_shared<AudioClip>();
  clip->channels_ = channels == 1 ? 1 : 2;
  clip->rate_ = rate > 0 ? rate : 44100;
  // Integer division drops an incomplete last frame: 5 stereo samples make 2 frames, and the
  // resize cuts the vector to 4.
  clip->frames_ = static_cast<std::int64_t>(frames.size()) / clip->channels_;
  frames.resize(static_cast<std::size_t>(clip->frames_ * clip->channels_));
  clip->pcm_ = std::move(frames);
  return clip;
}

std::shared_ptr<const AudioClip> AudioClip::fromDecoder(std::unique_ptr<OggDecoder> decoder,
                                                        bool stream, std::string path,
                                                        OggDecoder::Bytes bytes) {
  auto clip = std::make_shared<AudioClip>();
  clip->rate_ = decoder->rate();
  clip->channels_ = decoder->channels();
  clip->frames_ = decoder->frames();
  clip->title_ = decoder->comment("TITLE");
  clip->artist_ = decoder->comment("ARTIST");
  clip->path_ = std::move(path);
  clip->bytes_ = std::move(bytes);
  // A negative length is unknown, so no buffer could be sized for it and the clip is streamed
  // whatever the caller asked.
  clip->streamed_ = stream || clip->frames_ < 0 || clip->frames_ > kMaxDecodedFrames;
  if (clip->streamed_) return clip;

  // The header's length sizes the buffer; decoding never goes past it, so a
  // file cannot claim more memory than its header admitted.
  const auto expected = static_cast<std::size_t>(clip->frames_ * clip->channels_);
  clip->pcm_.resize(expected);
  std::int64_t got = 0;
  while (got < clip->frames_) {
    const int want = static_cast<int>(std::min<std::int64_t>(clip->frames_ - got, 4096));
    const int n = decoder->read(clip->pcm_.data() + got * clip->channels_, want);
    if (n <= 0) break;
    got += n;
  }
  // Decoding can stop early, so the length becomes what was really read and pcm_ keeps matching
  // frames_.
  clip->frames_ = got;
  clip->pcm_.resize(static_cast<std::size_t>(got * clip->channels_));
  return clip;
}

std::unique_ptr<OggDecoder> AudioClip::openStream() const {
  std::string error;
  // A clip made by fromFrames has neither source and gets null.
  if (bytes_) return OggDecoder::openMemory(bytes_, &error);
  if (!path_.empty()) return OggDecoder::openFile(path_, &error);
  return nullptr;
}

}  // namespace platform
