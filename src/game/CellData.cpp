/*
 * Builds the five cells of either comic by joining a key prefix and a number, so INTRO_3 captions
 * picture 3; a missing translation leaves the caption empty.
 */
#include "game/CellData.h"

#include "game/Translation.h"

namespace game {

namespace {

std::vector<CellData> cells(const std::string& keyPrefix) {
  std::vector<CellData> list;
  for (int i = 1; i <= 5; ++i) {
    const std::string n = std::to_string(i);
    list.push_back({n, Translation::get(keyPrefix + n).value_or("")});
  }
  return list;
}

}  // namespace

std::vector<CellData> CellData::loadIntroCells() {
  return cells("INTRO_");
}

std::vector<CellData> CellData::loadEndCells() {
  return cells("END_");
}

}  // namespace game
