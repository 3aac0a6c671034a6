#pragma once

#include <span>
#include <string_view>

#include "platform/AssetType.h"

namespace game {

// One file carried inside the executable.
struct CarriedFile {
  std::string_view id;
  platform::AssetType type;
  std::string_view bytes;
};

// The files carried inside the executable, generated from assets/ when the
// game is built: the level order, volume and language files, the level files
// and the two engine fonts. A file that is not in assets/ at build time is
// simply not carried.
class CarriedFiles {
 public:
  CarriedFiles() = delete;

  static std::span<const CarriedFile> list();
  // The carried file with this id, or null.
  static const CarriedFile* find(std::string_view id);
};

}  // namespace game
