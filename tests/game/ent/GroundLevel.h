#pragma once

#include <string>

#include "game/util/LevelFixture.h"
#include "game/util/TiledLoader.h"
#include "gx/tile/GxTilemap.h"

namespace gametest {

// The tilemap of a 20 x 10 level with volcanic ground on row 8 over the
// first groundColumns columns, without the grass the loader grows on it.
inline gx::Ref<gx::tile::GxTilemap> groundLevel(int groundColumns = 20) {
  std::string rows;
  for (int row = 0; row < 10; ++row) {
    for (int col = 0; col < 20; ++col) {
      if (col) rows += ",";
      rows += row == 8 && col < groundColumns ? "21" : "0";
    }
    if (row < 9) rows += "\n";
  }
  gx::Ref<gx::tile::GxTilemap> map =
      gx::make<game::util::TiledLoader>(level(layer(20, 10, rows)))->tilemaps.at(0);
  for (int col = 0; col < 20; ++col) map->setTile(col, 7, -1);
  return map;
}

}  // namespace gametest
