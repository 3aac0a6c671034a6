#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Sound.h"
#include "runtime/Ref.h"

namespace platform {

// The asset library's sounds, looked up by asset id. An id is found, in this
// order, among the bytes carried inside the executable, as the relative path
// of a file beside it ("assets/audio/jump.ogg"), and as a bare name under
// "assets/audio/" or "assets/sounds/" with ".ogg" added. Ids that are
// absolute paths, climb out with "..", or name network addresses are
// refused. Looked-up sounds are kept by id, so an effect is decoded once.
// Once an asset library is installed (Assets), ids are looked up there
// alone.
class SoundAssets {
 public:
  SoundAssets() = delete;

  // Null, with a trace line, when the id names no playable sound. With
  // useCache the same Sound comes back for the same id.
  static gx::Ref<Sound> getSound(const std::string& id, bool useCache = true);
  // Carries compressed bytes under an id (the executable's own assets).
  static void addEmbedded(const std::string& id,
                          std::shared_ptr<const std::vector<std::uint8_t>> bytes);
  // Forgets the cached sounds and the carried bytes.
  static void clear();

  static bool isSafeId(const std::string& id);
};

}  // namespace platform
