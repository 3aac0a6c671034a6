#pragma once

#include <cstdint>

#include "gx/GxSprite.h"

namespace gx::tile {

// An inactive, immovable sprite of a fixed size, transparent until tiles
// picked at random from a tile graphic are painted into it. Bare, it serves
// as an invisible wall.
class GxTileblock : public GxSprite {
  GX_CLASS(GxTileblock, GxSprite)
 public:
  // A transparent graphic of its own of width x height pixels.
  void construct(std::int32_t x = 0, std::int32_t y = 0, std::int32_t width = 0,
                 std::int32_t height = 0);
  // Grows the block to whole tiles and fills each place, row by row, with a
  // random tile of the graphic; empties weighs leaving a place empty against
  // the number of tiles. A graphic that gives no tile changes nothing.
  GxTileblock* loadTiles(const Dynamic& tileGraphic, std::int32_t tileWidth = 0,
                         std::int32_t tileHeight = 0, std::int32_t empties = 0);

  static void registerClass();
};

}  // namespace gx::tile
