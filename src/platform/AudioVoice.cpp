/*
 * Plays one clip into a stereo block, resampling it to the output rate and applying volume and
 * pan. mixInto() cuts the block into segments whose source frames are readable, lets
 * ensureWindow() refill the decode window of a streamed clip, and calls render() for each segment.
 * A clip held in memory uses the same path with a window that covers it whole. pos_ is a
 * fractional frame in the clip, and reaching end_ leads to the next repeat or ends the voice.
 */
#include "platform/AudioVoice.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace platform {

AudioVoice::AudioVoice(std::uint32_t id, std::shared_ptr<const AudioClip> clip, int outputRate,
                       double startMs, std::int32_t repeats)
    : id_(id),
      clip_(std::move(clip)),
      channels_(clip_->channels()),
      rate_(clip_->rate()),
      step_(static_cast<double>(clip_->rate()) / std::max(outputRate, 1)),
      repeats_(std::max(repeats, 0)) {
  // Rendering needs the current frame, the one after it for interpolation, and the distance of one
  // step. A 48000 Hz clip on a 44100 Hz output has a step of about 1.09, so 3 frames. The cap of
  // half a window leaves a refill room for at least as many new frames.
  lookahead_ =
      std::min<std::int64_t>(static_cast<std::int64_t>(std::ceil(step_)) + 1, kWindowFrames / 2);
  // An unknown length starts as the largest integer and is lowered when the stream runs out.
  end_ = clip_->frames() >= 0 ? clip_->frames() : std::numeric_limits<std::int64_t>::max();
  // Rounded to the nearest frame: 10 ms at 44100 Hz is frame 441. The comparison with end_ is made
  // in double, before the cast, so a huge start time cannot overflow.
  const double startFrame = startMs > 0 ? std::floor(startMs * rate_ / 1000.0 + 0.5) : 0;
  start_ = startFrame < static_cast<double>(end_) ? static_cast<std::int64_t>(startFrame) : end_;
  pos_ = static_cast<double>(start_);
  if (clip_->streamed()) {
    window_.resize(static_cast<std::size_t>(kWindowFrames * channels_));
    data_ = window_.data();
    stream_ = clip_->openStream();
    winStart_ = start_;
    if (!stream_ || (start_ > 0 && !seekStream(start_))) ended_ = failed_ = true;
  } else {
    // Points into the clip's own vector, which clip_ keeps alive.
    data_ = clip_->pcm().data();
    winFrames_ = end_;
  }
  if (start_ >= end_) ended_ = true;
  // The first window is decoded here, on the game thread, so the audio
  // thread starts with frames ready.
  if (!ended_) ensureWindow();
}

double AudioVoice::positionMs() const {
  return pos_ * 1000.0 / rate_;
}

void AudioVoice::setTransform(double volume, double pan) {
  // A negative, infinite or NaN volume becomes silence, and a pan that is not finite becomes
  // centre. Pan 0.5 halves the left gain and leaves the right one whole.
  const double v = volume > 0 && std::isfinite(volume) ? volume : 0;
  const double p = std::isfinite(pan) ? std::clamp(pan, -1.0, 1.0) : 0;
  gainL_ = static_cast<float>(v * (p > 0 ? 1 - p : 1));
  gainR_ = static_cast<float>(v * (p < 0 ? 1 + p : 1));
}

bool AudioVoice::seekStream(std::int64_t frame) {
  winStart_ = frame;
  winFrames_ = 0;
  return stream_->seek(frame);
}

bool AudioVoice::ensureWindow() {
  if (!stream_) return true;
  const auto idx = static_cast<std::int64_t>(pos_);
  const std::int64_t winEnd = winStart_ + winFrames_;
  // Close to the clip's end there is nothing to look ahead to, so being inside the window is
  // enough.
  if (idx >= winStart_ && (winEnd >= end_ ? idx < winEnd : idx + lookahead_ < winEnd)) return true;
  // A position exactly at winEnd needs no seek: the decoder already stands there, so the other
  // branch keeps 0 frames and reads on.
  if (idx < winStart_ || idx > winEnd) {
    if (!seekStream(idx)) {
      ended_ = true;
      return false;
    }
  } else {
    // Keep the frames from idx on and decode after them.
    const std::int64_t keep = winEnd - idx;
    std::memmove(window_.data(), window_.data() + (idx - winStart_) * channels_,
                 static_cast<std::size_t>(keep * channels_) * sizeof(float));
    winStart_ = idx;
    winFrames_ = keep;
  }
  const int want = kWindowFrames - static_cast<int>(winFrames_);
  const int got = stream_->read(window_.data() + winFrames_ * channels_, want);
  winFrames_ += got;
  // A short read means the stream is over. Lowering end_ is what lets mixInto() see the end after
  // this returns false, instead of asking for the same frame forever.
  if (got < want) end_ = std::min(end_, winStart_ + winFrames_);
  return idx < winStart_ + winFrames_;
}

bool AudioVoice::nextRun() {
  // An empty run is refused, because repeating it would never move forward.
  if (repeats_ <= 0 || end_ <= start_) return false;
  --repeats_;
  // The overshoot is carried into the next run to keep loops in time: with start 0 and end 1000,
  // position 1000.5 becomes 0.5.
  pos_ = static_cast<double>(start_) + (pos_ - static_cast<double>(end_));
  return !stream_ || seekStream(start_);
}

void AudioVoice::mixInto(float* out, int frames) {
  peakL_ = peakR_ = 0;
  int done = 0;
  while (done < frames && !ended_) {
    if (pos_ >= static_cast<double>(end_)) {
      if (!nextRun()) ended_ = true;
      continue;
    }
    if (!ensureWindow()) continue;
    // Every frame of the segment reads below limit (and one past it).
    const std::int64_t winEnd = winStart_ + winFrames_;
    const std::int64_t limit = winEnd >= end_ ? end_ : winEnd - lookahead_;
    int count = frames - done;
    // Output frames until the limit: from 98.5 to 100 with step 0.5 there are 3, at 98.5, 99 and
    // 99.5. At least one is rendered, so the loop always advances.
    const double span = (static_cast<double>(limit) - pos_) / step_;
    if (span < count) count = std::max(1, static_cast<int>(std::ceil(span)));
    float* dst = out + 2 * done;
    const bool exact = step_ == 1.0 && pos_ == std::floor(pos_);
    if (channels_ == 1)
      exact ? render<1, false>(dst, count) : render<1, true>(dst, count);
    else
      exact ? render<2, false>(dst, count) : render<2, true>(dst, count);
    done += count;
  }
  // A voice whose last run ended exactly with the block is over now, not a
  // block later.
  if (pos_ >= static_cast<double>(end_) && (repeats_ <= 0 || end_ <= start_)) ended_ = true;
}

template <int Channels, bool Interpolate>
void AudioVoice::render(float* out, int frames) {
  const float gl = gainL_;
  const float gr = gainR_;
  float pl = peakL_;
  float pr = peakR_;
  // The last readable frame. Interpolation holds it instead of reading the frame after it.
  const std::int64_t last = std::min(winStart_ + winFrames_, end_) - 1;
  const auto first = static_cast<std::int64_t>(pos_);
  for (int i = 0; i < frames; ++i) {
    float l;
    float r;
    if constexpr (Interpolate) {
      // Computed from the segment's start rather than by repeated adding, so rounding errors do
      // not build up within it.
      const double p = pos_ + i * step_;
      auto idx = static_cast<std::int64_t>(p);
      float frac = static_cast<float>(p - static_cast<double>(idx));
      if (idx >= last) {
        idx = last;
        frac = 0;
      }
      const float* a = data_ + (idx - winStart_) * Channels;
      const float* b = a + (idx < last ? Channels : 0);
      l = a[0] + (b[0] - a[0]) * frac;
      r = Channels == 2 ? a[Channels - 1] + (b[Channels - 1] - a[Channels - 1]) * frac : l;
    } else {
      const float* a = data_ + (first + i - winStart_) * Channels;
      l = a[0];
      r = a[Channels - 1];
    }
    l *= gl;
    r *= gr;
    out[2 * i] += l;
    out[2 * i + 1] += r;
    pl = std::max(pl, std::fabs(l));
    pr = std::max(pr, std::fabs(r));
  }
  peakL_ = pl;
  peakR_ = pr;
  pos_ += Interpolate ? frames * step_ : frames;
}

}  // namespace platform
