/*
 * Resolves asset ids to sounds and remembers the results in one process-wide table. getSound tries
 * the cache, then lookUp, which checks the id and asks the installed asset library or, without
 * one, searches the embedded bytes and then the files. Only successes are cached, so a failed id
 * is looked up again on the next call.
 */
#include "platform/SoundAssets.h"

#include <filesystem>
#include <system_error>
#include <unordered_map>

#include "platform/Assets.h"
#include "platform/Lib.h"
#include "runtime/Make.h"

namespace platform {

namespace {

struct Library {
  std::unordered_map<std::string, gx::Ref<Sound>> cache;
  std::unordered_map<std::string, std::shared_ptr<const std::vector<std::uint8_t>>> embedded;
};

Library& library() {
  static Library l;
  return l;
}

// The error_code overload makes a path that cannot be examined count as no file instead of
// throwing.
bool isFile(const std::string& path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

// The file an id names, or "" when there is none.
std::string fileFor(const std::string& id) {
  if (isFile(id)) return id;
  for (const char* folder : {"assets/audio/", "assets/sounds/"}) {
    const std::string path = folder + id + ".ogg";
    if (isFile(path)) return path;
  }
  return {};
}

gx::Ref<Sound> lookUp(const std::string& id) {
  if (!SoundAssets::isSafeId(id)) {
    Lib::trace("Sound asset \"" + id + "\" refused: not a local asset id");
    return nullptr;
  }
  // With the game's asset library installed, sounds are its assets only.
  if (Assets::library()) return Assets::getSound(id);
  auto sound = gx::make<Sound>();
  const Library& lib = library();
  if (auto it = lib.embedded.find(id); it != lib.embedded.end()) {
    std::string error;
    // Embedded bytes that do not decode end the search: no file of the same name is tried. setClip
    // does not log, hence the trace here.
    sound->setClip(AudioClip::fromBytes(it->second, false, &error));
    if (!sound->hasAudio()) Lib::trace("Sound asset \"" + id + "\" not loaded: " + error);
    return sound->hasAudio() ? sound : nullptr;
  }
  const std::string path = fileFor(id);
  if (path.empty()) {
    Lib::trace("Sound asset \"" + id + "\" not found");
    return nullptr;
  }
  return sound->load(path) ? sound : nullptr;
}

}  // namespace

bool SoundAssets::isSafeId(const std::string& id) {
  if (id.empty() || id.find('\0') != std::string::npos) return false;
  if (id.front() == '/' || id.front() == '\\') return false;
  if (id.size() > 1 && id[1] == ':') return false;  // a drive letter
  if (Sound::isNetworkAddress(id)) return false;
  // Checks the id segment by segment, with either slash ending one: "a/../b" gives "a", then ".."
  // and is refused, while "a..b" is a single segment and passes. A trailing slash gives one last
  // empty segment, after which start is size + 1 and the loop ends.
  std::size_t start = 0;
  while (start <= id.size()) {
    std::size_t end = id.find_first_of("/\\", start);
    if (end == std::string::npos) end = id.size();
    if (id.compare(start, end - start, "..") == 0) return false;
    start = end + 1;
  }
  return true;
}

gx::Ref<Sound> SoundAssets::getSound(const std::string& id, bool useCache) {
  Library& lib = library();
  if (useCache) {
    if (auto it = lib.cache.find(id); it != lib.cache.end()) return it->second;
  }
  gx::Ref<Sound> sound = lookUp(id);
  if (sound && useCache) lib.cache[id] = sound;
  return sound;
}

void SoundAssets::addEmbedded(const std::string& id,
                              std::shared_ptr<const std::vector<std::uint8_t>> bytes) {
  Library& lib = library();
  lib.embedded[id] = std::move(bytes);
  // A sound cached under this id may come from other data, so the next getSound must look it up
  // afresh. References already handed out keep the old sound.
  lib.cache.erase(id);
}

void SoundAssets::clear() {
  library().cache.clear();
  library().embedded.clear();
}

}  // namespace platform
