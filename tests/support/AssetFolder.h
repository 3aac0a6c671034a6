#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "OggWriter.h"

namespace testsupport {

// A fresh working folder with "assets/audio/" and "assets/sounds/" in it,
// entered for the life of the object, so asset ids resolve as beside the
// executable. The previous working folder is restored and the folder
// removed at the end.
class AssetFolder {
 public:
  AssetFolder() : previous_(std::filesystem::current_path()) {
    root_ = std::filesystem::temp_directory_path() /
            ("kestrane-assets-" + std::to_string(::getpid()) + "-" + std::to_string(counter()++));
    std::filesystem::create_directories(root_ / "assets" / "audio");
    std::filesystem::create_directories(root_ / "assets" / "sounds");
    std::filesystem::current_path(root_);
  }
  ~AssetFolder() {
    std::error_code ec;
    std::filesystem::current_path(previous_, ec);
    std::filesystem::remove_all(root_, ec);
  }
  AssetFolder(const AssetFolder&) = delete;
  AssetFolder& operator=(const AssetFolder&) = delete;

  // Writes an Ogg file at a path relative to the folder; returns the path.
  std::string ogg(const std::string& path, const OggSpec& spec = {}) {
    writeFile(path, encodeOgg(spec));
    return path;
  }
  void bytes(const std::string& path, const std::vector<std::uint8_t>& data) {
    writeFile(path, data);
  }

 private:
  static int& counter() {
    static int n = 0;
    return n;
  }
  std::filesystem::path previous_;
  std::filesystem::path root_;
};

}  // namespace testsupport
