/*
 * Turns a path or a byte buffer into a shared clip and starts channels on it. Both loaders drop
 * the old clip first and end in takeClip, which either logs the failure or installs the clip
 * through setClip and then announces its tags. setClip on its own neither logs nor dispatches, so
 * direct callers report failures themselves.
 */
#include "platform/Sound.h"

#include <algorithm>
#include <cctype>

#include "platform/AudioDevice.h"
#include "platform/Lib.h"

namespace platform {

bool Sound::isNetworkAddress(const std::string& path) {
  const std::size_t colon = path.find("://");
  if (colon == std::string::npos || colon == 0) return false;
  return std::all_of(path.begin(), path.begin() + static_cast<std::ptrdiff_t>(colon), [](char c) {
    const auto u = static_cast<unsigned char>(c);
    return std::isalnum(u) || c == '+' || c == '-' || c == '.';
  });
}

bool Sound::load(const std::string& path, bool stream) {
  clip_ = nullptr;
  if (isNetworkAddress(path)) {
    Lib::trace("Sound \"" + path + "\" not loaded: only local files play, not network addresses");
    return false;
  }
  std::string error;
  return takeClip(AudioClip::fromFile(path, stream, &error), "\"" + path + "\"", error);
}

bool Sound::loadCompressedDataFromByteArray(const gx::Bytes* bytes, std::size_t length) {
  clip_ = nullptr;
  std::string error = "no data";
  std::shared_ptr<const AudioClip> clip;
  if (bytes && !bytes->data.empty()) {
    // A length past the end is clamped: for 10 bytes, 50 and 0 both give 10. The clip gets its own
    // copy, so the caller may change or free its bytes afterwards.
    const std::size_t n = length == 0 ? bytes->data.size() : std::min(length, bytes->data.size());
    auto copy = std::make_shared<const std::vector<std::uint8_t>>(
        bytes->data.begin(), bytes->data.begin() + static_cast<std::ptrdiff_t>(n));
    clip = AudioClip::fromBytes(std::move(copy), false, &error);
  }
  return takeClip(std::move(clip), "from bytes", error);
}

void Sound::setClip(std::shared_ptr<const AudioClip> clip) {
  clip_ = std::move(clip);
  id3_ = {};
  if (clip_) id3_ = {clip_->title(), clip_->artist()};
}

bool Sound::takeClip(std::shared_ptr<const AudioClip> clip, const std::string& source,
                     const std::string& error) {
  if (!clip) {
    Lib::trace("Sound " + source + " not loaded: " + error);
    setClip(nullptr);
    return false;
  }
  setClip(std::move(clip));
  // setClip has already refreshed id3_, so listeners read the new tags and clip.
  if (!id3_.songName.empty() || !id3_.artist.empty()) {
    Event event(ID3);
    dispatchEvent(event);
  }
  return true;
}

gx::Ref<SoundChannel> Sound::play(double startTime, std::int32_t loops,
                                  const SoundTransform* transform) {
  if (!clip_) return nullptr;
  const double volume = transform ? transform->volume : 1;
  const double pan = transform ? transform->pan : 0;
  return AudioDevice::play(clip_, startTime, loops, volume, pan);
}

}  // namespace platform
