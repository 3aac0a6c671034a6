#pragma once

#include <string>
#include <vector>

namespace game {

// One cell of a story comic: the picture's name (no folder, no extension)
// and its caption, translated when the list is built.
struct CellData {
  std::string fileName;
  std::string caption;

  // Five cells each; the ending shows the intro's pictures with its own
  // captions.
  static std::vector<CellData> loadIntroCells();
  static std::vector<CellData> loadEndCells();
};

}  // namespace game
