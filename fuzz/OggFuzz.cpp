// Feeds arbitrary bytes to the Ogg Vorbis decoding, as a damaged or crafted
// sound file beside the executable would: opened decoded and streamed, then
// played through the mixer for a while, resampled. Nothing may crash, read
// out of bounds or allocate without bound.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/AudioClip.h"
#include "platform/AudioMixer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto bytes = std::make_shared<const std::vector<std::uint8_t>>(data, data + size);
  std::vector<float> out(2 * 512);
  for (bool stream : {false, true}) {
    std::string error;
    std::shared_ptr<const platform::AudioClip> clip =
        platform::AudioClip::fromBytes(bytes, stream, &error);
    if (!clip) continue;
    platform::AudioMixer mixer(48000);
    mixer.add(mixer.make(clip, 3, 1, 1, 0.5));
    for (int block = 0; block < 64 && mixer.voiceCount() > 0; ++block) {
      mixer.mix(out.data(), 512);
      std::vector<std::unique_ptr<platform::AudioVoice>> ended;
      mixer.takeEnded(ended);
    }
  }
  return 0;
}
