/*
 * Paints a random pattern of tiles into a still sprite's own bitmap. The block starts out clear;
 * loadTiles then loads the tile graphic into a temporary sprite, rounds the block up to whole
 * tiles and stamps one random frame on each filled place.
 */
#include "gx/tile/GxTileblock.h"

#include <cmath>

#include "gx/util/GxRandom.h"
#include "runtime/ClassBuilder.h"
#include "runtime/Dynamic.h"
#include "runtime/Make.h"
#include "runtime/Num.h"
#include "runtime/Ref.h"

namespace gx::tile {

void GxTileblock::construct(std::int32_t x, std::int32_t y, std::int32_t width,
                            std::int32_t height) {
  GxSprite::construct(x, y);
  makeGraphic(width, height, 0, true);
  set_active(false);
  set_immovable(true);
  set_moves(false);
}

GxTileblock* GxTileblock::loadTiles(const Dynamic& tileGraphic, std::int32_t tileWidth,
                                    std::int32_t tileHeight, std::int32_t empties) {
  if (tileGraphic.isNull()) return this;
  auto brush = make<GxSprite>();
  brush->loadGraphic(tileGraphic, true, tileWidth, tileHeight);
  const std::int32_t sw = toInt(brush->get_width()), sh = toInt(brush->get_height());
  // A graphic that did not load gives no tile size to divide by.
  if (sw <= 0 || sh <= 0 || brush->frames <= 0) {
    brush->destroy();
    return this;
  }
  // Weights the draw below: with 4 frames and empties 1 the total is 5, so a draw of 0.2 or less
  // leaves the place empty.
  const double total = static_cast<double>(brush->frames) + empties;

  bool grown = false;
  if (std::fmod(get_width(), sw) != 0) {
    // Rounds up to the next whole tile: a width of 50 with tiles 16 wide gives floor(50 / 16 + 1)
    // = 4 tiles, so 64.
    set_width(toInt(std::floor(get_width() / sw + 1)) * static_cast<double>(sw));
    grown = true;
  }
  if (std::fmod(get_height(), sh) != 0) {
    set_height(toInt(std::floor(get_height() / sh + 1)) * static_cast<double>(sh));
    grown = true;
  }
  if (grown) {
    makeGraphic(toInt(get_width()), toInt(get_height()), 0, true);
  } else if (Ref<platform::BitmapData> pixels = get_pixels()) {
    // The size already fits, so the old picture is cleared in place and repeated calls do not pile
    // tiles on each other.
    pixels->fillRect(pixels->rect(), 0);
    resetFrameBitmapDatas();
  }

  const std::int32_t columns = toInt(get_width() / sw), rows = toInt(get_height() / sh);
  for (std::int32_t row = 0; row < rows; ++row) {
    for (std::int32_t column = 0; column < columns; ++column) {
      // One draw per place, and one more inside randomFrame per filled one.
      if (util::GxRandom::nextFloat() * total <= empties) continue;
      brush->animation->randomFrame();
      brush->drawFrame();
      stamp(brush.get(), column * sw, row * sh);
    }
  }
  brush->destroy();
  dirty = true;
  return this;
}

void GxTileblock::registerClass() {
  ClassBuilder<GxTileblock>("gx.tile.GxTileblock")
      .extends<GxSprite>()
      .constructor<std::int32_t, std::int32_t, std::int32_t, std::int32_t>({0, 0, 0, 0})
      .method("loadTiles", &GxTileblock::loadTiles, {0, 0, 0});
}

}  // namespace gx::tile
