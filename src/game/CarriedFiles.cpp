/*
 * Finds a carried file by exact id, scanning the list in order.
 */
#include "game/CarriedFiles.h"

namespace game {

const CarriedFile* CarriedFiles::find(std::string_view id) {
  for (const CarriedFile& f : list())
    if (f.id == id) return &f;
  return nullptr;
}

}  // namespace game
