/*
 * Connects playing channels to one mixer and drives that mixer in one of three ways: from SDL's
 * audio callback, from the platform clock when no device opens, or block by block on request. One
 * static State holds the device, the mixer and the map from voice id to channel. Starting a sound
 * puts a voice in the mixer and its channel in the map; ended voices are collected later and their
 * channels told on the game thread. The mixer is locked for changes while a device runs, but the
 * channel map belongs to the game thread alone.
 */
#include "platform/AudioDevice.h"

#include <SDL.h>

#include <algorithm>
#include <string>
#include <unordered_map>

#include "platform/AudioMixer.h"
#include "platform/Lib.h"
#include "platform/SampleFormat.h"
#include "platform/SoundChannel.h"
#include "runtime/Make.h"

namespace platform {

namespace {

constexpr int kSilentRate = 44100;
// After a long stall the silent output does not try to catch up more than this.
constexpr std::int32_t kSilentCatchUpMs = 1000;

struct State {
  AudioDevice::Mode mode = AudioDevice::Mode::CLOSED;
  SDL_AudioDeviceID device = 0;
  SDL_AudioSpec have{};
  SampleFormat format;
  bool audioInitialised = false;
  std::unique_ptr<AudioMixer> mixer;
  // Stereo float frames the audio thread mixes into before converting.
  std::vector<float> scratch;
  // Hand mixing.
  int blockFrames = 0;
  std::vector<float> lastBlock;
  // Silent output.
  std::int32_t silentClock = 0;
  std::int64_t silentRemainder = 0;
  // Game thread only: the channels whose voices are in the mixer.
  std::unordered_map<std::uint32_t, gx::Ref<SoundChannel>> channels;

  // This body runs before the members are destroyed, so the callback has stopped by the time the
  // mixer and scratch buffer go away.
  ~State() {
    if (device) SDL_CloseAudioDevice(device);
  }
};

State& state() {
  static State s;
  return s;
}

// Holds the device's lock while the game thread touches the mixer; nothing
// to hold when no audio thread runs.
class Lock {
 public:
  // The device id is copied, so the unlock goes to the device that was locked even if the state
  // changes in between.
  Lock() : device_(state().device) {
    if (device_) SDL_LockAudioDevice(device_);
  }
  ~Lock() {
    if (device_) SDL_UnlockAudioDevice(device_);
  }
  Lock(const Lock&) = delete;
  Lock& operator=(const Lock&) = delete;

 private:
  SDL_AudioDeviceID device_;
};

// Runs on SDL's audio thread, which holds the device's lock meanwhile.
void SDLCALL fill(void*, Uint8* stream, int len) {
  State& s = state();
  const int frameBytes = s.format.frameBytes();
  const int capacity = static_cast<int>(s.scratch.size() / 2);
  int frames = frameBytes > 0 ? len / frameBytes : 0;
  // SDL may ask for more frames than scratch holds, so the request is served in pieces: with room
  // for 1024 frames, 2500 are mixed as 1024, 1024 and 452.
  while (frames > 0) {
    const int n = std::min(frames, capacity);
    s.mixer->mix(s.scratch.data(), n);
    s.format.write(s.scratch.data(), n, stream);
    stream += n * frameBytes;
    frames -= n;
  }
}

bool usableSpec(const SDL_AudioSpec& spec) {
  // Integer samples may have 8, 16 or 32 bits, but floating point ones only 32.
  const int bits = SDL_AUDIO_BITSIZE(spec.format);
  return spec.freq > 0 && spec.channels > 0 && (bits == 8 || bits == 16 || bits == 32) &&
         (!SDL_AUDIO_ISFLOAT(spec.format) || bits == 32);
}

bool openDevice(State& s, std::string* error) {
  if (!SDL_WasInit(SDL_INIT_AUDIO)) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      *error = SDL_GetError();
      return false;
    }
    // Remembered so that close() shuts the audio subsystem down only when it was started here.
    s.audioInitialised = true;
  }
  SDL_AudioSpec want{};
  want.freq = 44100;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = 1024;
  want.callback = fill;
  // Whatever the device really gives is what the mixer produces.
  s.device = SDL_OpenAudioDevice(nullptr, 0, &want, &s.have, SDL_AUDIO_ALLOW_ANY_CHANGE);
  if (s.device == 0 || !usableSpec(s.have)) {
    *error = s.device == 0 ? SDL_GetError() : "unsupported sample format";
    // The error text was copied first, since closing the device comes after it. The id then goes
    // back to 0, which Lock and close() read as "no device".
    if (s.device) SDL_CloseAudioDevice(s.device);
    s.device = 0;
    return false;
  }
  s.format.bits = SDL_AUDIO_BITSIZE(s.have.format);
  s.format.isFloat = SDL_AUDIO_ISFLOAT(s.have.format);
  s.format.isSigned = SDL_AUDIO_ISSIGNED(s.have.format);
  s.format.bigEndian = SDL_AUDIO_ISBIGENDIAN(s.have.format);
  s.format.channels = s.have.channels;
  s.mixer = std::make_unique<AudioMixer>(s.have.freq);
  // Two floats a frame, with room for at least 1024 frames even when the device reports a smaller
  // buffer.
  s.scratch.assign(2 * static_cast<std::size_t>(std::max<int>(s.have.samples, 1024)), 0.0f);
  s.mode = AudioDevice::Mode::DEVICE;
  // SDL opens a device paused, so the callback first runs after this line. The format, mixer and
  // scratch buffer it uses must be in place by then.
  SDL_PauseAudioDevice(s.device, 0);
  return true;
}

void open(State& s) {
  std::string error;
  if (openDevice(s, &error)) return;
  Lib::trace("No audio output (" + error + "): sounds play silently");
  s.mixer = std::make_unique<AudioMixer>(kSilentRate);
  s.mode = AudioDevice::Mode::SILENT;
  s.silentClock = Lib::getTimer();
  s.silentRemainder = 0;
}

// The silent output hears the time that passed on the platform clock.
void advanceSilently(State& s) {
  const std::int32_t now = Lib::getTimer();
  // A clock that went backwards counts as no time, and a long stall as at most one second.
  const std::int32_t ms = std::clamp(now - s.silentClock, 0, kSilentCatchUpMs);
  s.silentClock = now;
  // The remainder counts thousandths of a frame, so rounding never loses time: at 44100 Hz, 16 ms
  // adds 705600, which gives 705 frames now and carries 600 into the next call.
  s.silentRemainder += static_cast<std::int64_t>(ms) * s.mixer->outputRate();
  auto frames = static_cast<int>(s.silentRemainder / 1000);
  s.silentRemainder %= 1000;
  // No device set this buffer up in silent mode. What is mixed into it is thrown away; only the
  // voices' progress matters.
  if (s.scratch.empty()) s.scratch.assign(2 * 1024, 0.0f);
  const int capacity = static_cast<int>(s.scratch.size() / 2);
  while (frames > 0) {
    const int n = std::min(frames, capacity);
    s.mixer->mix(s.scratch.data(), n);
    frames -= n;
  }
}

}  // namespace

gx::Ref<SoundChannel> AudioDevice::play(std::shared_ptr<const AudioClip> clip, double startMs,
                                        std::int32_t repeats, double volume, double pan) {
  State& s = state();
  if (!clip) return nullptr;
  if (s.mode == Mode::CLOSED) open(s);
  // The voice count changes only on this thread, so it is read unlocked.
  if (s.mixer->voiceCount() >= AudioMixer::kMaxVoices) return nullptr;
  // Building a voice may open a stream and decode its first window, so it is done before the lock
  // is taken and does not hold up the audio thread.
  std::unique_ptr<AudioVoice> voice = s.mixer->make(std::move(clip), startMs, repeats, volume, pan);
  if (!voice || voice->failed()) return nullptr;
  std::uint32_t id = 0;
  {
    Lock lock;
    id = s.mixer->add(std::move(voice));
  }
  auto channel = gx::make<SoundChannel>();
  channel->started(id, volume, pan);
  // The map's reference keeps the channel alive until its sound ends or is stopped, even if the
  // caller drops the returned one.
  s.channels[id] = channel;
  return channel;
}

void AudioDevice::deliverEvents() {
  State& s = state();
  if (!s.mixer) return;
  if (s.mode == Mode::SILENT) advanceSilently(s);
  // Declared outside the locked block, so the voices are freed after the lock is released.
  std::vector<std::unique_ptr<AudioVoice>> ended;
  {
    Lock lock;
    s.mixer->takeEnded(ended);
  }
  if (ended.empty()) return;
  // Channels leave the map before any of them is told. A completion handler may play or stop
  // sounds, which changes the map, so no lookup is still going on when handlers run.
  std::vector<std::pair<gx::Ref<SoundChannel>, double>> done;
  for (const auto& voice : ended) {
    auto it = s.channels.find(voice->id());
    if (it == s.channels.end()) continue;
    done.emplace_back(std::move(it->second), voice->positionMs());
    s.channels.erase(it);
  }
  ended.clear();
  // The true marks a sound that played to its end; stop() and close() pass false.
  for (auto& [channel, position] : done) channel->finished(position, true);
}

void AudioDevice::close() {
  State& s = state();
  // With the audio thread gone, the rest of this method can use the mixer without the lock.
  if (s.device) SDL_CloseAudioDevice(s.device);  // waits for the audio thread
  s.device = 0;
  if (s.audioInitialised) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  s.audioInitialised = false;
  // Moved to a local map, so that whatever finished() leads to cannot alter the map this loop
  // walks. The mixer is still alive here because the final positions are read from its voices.
  auto channels = std::move(s.channels);
  s.channels.clear();
  for (auto& [id, channel] : channels) {
    AudioVoice* voice = s.mixer ? s.mixer->find(id) : nullptr;
    channel->finished(voice ? voice->positionMs() : 0, false);
  }
  s.mixer.reset();
  s.mode = Mode::CLOSED;
  s.scratch.clear();
  s.lastBlock.clear();
  s.blockFrames = 0;
}

void AudioDevice::useManualMixing(int rate, int blockFrames) {
  close();
  State& s = state();
  s.mode = Mode::MANUAL;
  s.mixer = std::make_unique<AudioMixer>(rate);
  s.blockFrames = std::max(blockFrames, 1);
  s.lastBlock.assign(2 * static_cast<std::size_t>(s.blockFrames), 0.0f);
}

void AudioDevice::mixBlocks(int count) {
  State& s = state();
  if (s.mode != Mode::MANUAL) return;
  // Each block overwrites the one before, so lastBlock() shows only the final one.
  for (int i = 0; i < count; ++i) s.mixer->mix(s.lastBlock.data(), s.blockFrames);
}

const std::vector<float>& AudioDevice::lastBlock() {
  return state().lastBlock;
}

AudioDevice::Mode AudioDevice::mode() {
  return state().mode;
}

int AudioDevice::outputRate() {
  const State& s = state();
  return s.mixer ? s.mixer->outputRate() : 0;
}

int AudioDevice::playingCount() {
  return static_cast<int>(state().channels.size());
}

void AudioDevice::stop(SoundChannel* channel) {
  State& s = state();
  gx::Ref<SoundChannel> keep(channel);  // the device may hold the last reference
  std::unique_ptr<AudioVoice> voice;
  if (s.mixer) {
    Lock lock;
    // Removing a voice that has ended but was not collected yet also cancels its completion, since
    // deliverEvents() will no longer find it. The voice is held outside the locked block and freed
    // after it.
    voice = s.mixer->remove(channel->voice_);
  }
  s.channels.erase(channel->voice_);
  // Without a voice in the mixer, the position already recorded in the channel is kept.
  channel->finished(voice ? voice->positionMs() : channel->endPosition_, false);
}

void AudioDevice::setTransform(const SoundChannel* channel, double volume, double pan) {
  State& s = state();
  // Voice id 0 means the channel has no voice.
  if (!s.mixer || !channel->voice_) return;
  Lock lock;
  if (AudioVoice* voice = s.mixer->find(channel->voice_)) voice->setTransform(volume, pan);
}

bool AudioDevice::read(const SoundChannel* channel, double* positionMs, double* leftPeak,
                       double* rightPeak) {
  State& s = state();
  if (!s.mixer || !channel->voice_) return false;
  Lock lock;
  AudioVoice* voice = s.mixer->find(channel->voice_);
  if (!voice) return false;
  if (positionMs) *positionMs = voice->positionMs();
  // An ended voice stays in the mixer until it is collected, and its last peaks are no longer
  // being heard, so it reports 0.
  if (leftPeak) *leftPeak = voice->ended() ? 0 : voice->leftPeak();
  if (rightPeak) *rightPeak = voice->ended() ? 0 : voice->rightPeak();
  return true;
}

}  // namespace platform
