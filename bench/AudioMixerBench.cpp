#include <benchmark/benchmark.h>

#include <cmath>
#include <ctime>
#include <memory>
#include <numbers>
#include <vector>

#include "OggWriter.h"
#include "platform/AudioClip.h"
#include "platform/AudioMixer.h"

// The sound mixer's cost on the audio thread: 32 playing channels of 44.1 kHz
// stereo, mixed 1024 frames a block, as the audio device asks for them.
// "core_%" is the share of one core the mixer takes to keep up with real
// time (target: under 2 %).

namespace {

constexpr int kBlock = 1024;
constexpr int kChannels = 32;

std::shared_ptr<const platform::AudioClip> tone(double frequency) {
  std::vector<float> frames(2 * 44100);
  for (std::size_t i = 0; i < frames.size() / 2; ++i) {
    const auto v = static_cast<float>(
        0.5 * std::sin(2 * std::numbers::pi * frequency * static_cast<double>(i) / 44100));
    frames[2 * i] = frames[2 * i + 1] = v;
  }
  return platform::AudioClip::fromFrames(std::move(frames), 2, 44100);
}

std::shared_ptr<const platform::AudioClip> music() {
  testsupport::OggSpec spec;
  spec.frames = 5 * 44100;
  auto bytes = std::make_shared<const std::vector<std::uint8_t>>(testsupport::encodeOgg(spec));
  std::string error;
  return platform::AudioClip::fromBytes(bytes, true, &error);
}

// range(0): output rate; range(1): 1 when one channel is streamed music.
void BM_Mix32Channels(benchmark::State& state) {
  const int rate = static_cast<int>(state.range(0));
  platform::AudioMixer mixer(rate);
  int decoded = kChannels;
  if (state.range(1)) {
    mixer.add(mixer.make(music(), 0, 1 << 20, 0.5, 0));
    --decoded;
  }
  for (int i = 0; i < decoded; ++i)
    mixer.add(mixer.make(tone(200 + 20 * i), i * 13.0, 1 << 20, 1.0 / kChannels, i % 3 - 1));
  std::vector<float> out(2 * kBlock);
  const std::clock_t start = std::clock();
  for (auto _ : state) {
    mixer.mix(out.data(), kBlock);
    benchmark::DoNotOptimize(out.data());
  }
  const double cpuSeconds = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
  const double audioSeconds = static_cast<double>(state.iterations()) * kBlock / rate;
  state.counters["core_%"] = 100 * cpuSeconds / audioSeconds;
}
BENCHMARK(BM_Mix32Channels)
    ->ArgNames({"rate", "stream"})
    ->Args({44100, 0})
    ->Args({44100, 1})
    ->Args({48000, 0});

}  // namespace
