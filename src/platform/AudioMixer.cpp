/*
 * Keeps the list of playing voices and sums them into stereo blocks. A voice is made first and
 * added in a second step, so the slow part can happen outside the caller's lock. Ended voices are
 * skipped while mixing but stay in the list until they are taken out or removed.
 */
#include "platform/AudioMixer.h"

#include <algorithm>

namespace platform {

AudioMixer::AudioMixer(int outputRate) : outputRate_(std::max(outputRate, 1)) {
  // Room for the full number of voices up front means add() never has to grow the list while the
  // caller holds the lock.
  voices_.reserve(kMaxVoices);
}

std::unique_ptr<AudioVoice> AudioMixer::make(std::shared_ptr<const AudioClip> clip, double startMs,
                                             std::int32_t repeats, double volume, double pan) {
  if (!clip) return nullptr;
  // The 32-bit counter wraps to 0 after 4294967295, and that value is skipped.
  if (nextId_ == 0) nextId_ = 1;  // 0 means "no voice"
  auto voice =
      std::make_unique<AudioVoice>(nextId_++, std::move(clip), outputRate_, startMs, repeats);
  voice->setTransform(volume, pan);
  return voice;
}

std::uint32_t AudioMixer::add(std::unique_ptr<AudioVoice> voice) {
  if (!voice || voiceCount() >= kMaxVoices) return 0;
  const std::uint32_t id = voice->id();
  voices_.push_back(std::move(voice));
  return id;
}

std::unique_ptr<AudioVoice> AudioMixer::remove(std::uint32_t id) {
  auto it = std::find_if(voices_.begin(), voices_.end(),
                         [id](const std::unique_ptr<AudioVoice>& v) { return v->id() == id; });
  if (it == voices_.end()) return nullptr;
  std::unique_ptr<AudioVoice> voice = std::move(*it);
  voices_.erase(it);
  return voice;
}

AudioVoice* AudioMixer::find(std::uint32_t id) const {
  for (const auto& v : voices_)
    if (v->id() == id) return v.get();
  return nullptr;
}

void AudioMixer::mix(float* out, int frames) {
  // Voices add to the buffer, so it must start at zero; with no voices the block is silence.
  std::fill(out, out + 2 * static_cast<std::ptrdiff_t>(frames), 0.0f);
  for (const auto& v : voices_)
    if (!v->ended()) v->mixInto(out, frames);
}

void AudioMixer::takeEnded(std::vector<std::unique_ptr<AudioVoice>>& into) {
  for (auto& v : voices_)
    if (v->ended()) into.push_back(std::move(v));
  // Moving a voice out left a null pointer behind; these are squeezed out and the other voices
  // keep their order.
  voices_.erase(std::remove(voices_.begin(), voices_.end(), nullptr), voices_.end());
}

}  // namespace platform
