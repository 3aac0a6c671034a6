/*
 * Holds a tile grid as eight integers and works out its column and row counts on each call, so a
 * changed field takes effect at once. Both directions share one helper.
 */
#include "gx/system/layer/Region.h"
#include "runtime/ClassBuilder.h"
#include "runtime/Make.h"
#include "runtime/Num.h"
#include "runtime/Ref.h"

namespace gx::system::layer {

void Region::construct(std::int32_t startX, std::int32_t startY, std::int32_t tileWidth,
                       std::int32_t tileHeight, std::int32_t spacingX, std::int32_t spacingY,
                       std::int32_t width, std::int32_t height) {
  this->startX = startX;
  this->startY = startY;
  this->tileWidth = tileWidth;
  this->tileHeight = tileHeight;
  this->spacingX = spacingX;
  this->spacingY = spacingY;
  this->width = width;
  this->height = height;
}

namespace {
// The last tile has no gap after it, so one spacing is added to the area before dividing: three
// 16-pixel tiles with gaps of 2 fill 52 pixels, and (52 + 2) / (16 + 2) = 3. A tile size of 0
// means one tile over the whole area.
std::int32_t count(std::int32_t area, std::int32_t tile, std::int32_t spacing) {
  if (tile == 0) return 1;
  return toInt(static_cast<double>(area + spacing) / static_cast<double>(tile + spacing));
}
}  // namespace

std::int32_t Region::get_numCols() const {
  return count(width, tileWidth, spacingX);
}

std::int32_t Region::get_numRows() const {
  return count(height, tileHeight, spacingY);
}

Ref<Region> Region::clone() const {
  // The order is that of construct, with width and height last, unlike the field order in the
  // header. All eight are the same type, so the compiler would not catch a swap.
  return make<Region>(startX, startY, tileWidth, tileHeight, spacingX, spacingY, width, height);
}

void Region::registerClass() {
  ClassBuilder<Region>("gx.system.layer.Region")
      .constructor<std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t,
                   std::int32_t, std::int32_t, std::int32_t>({0, 0, 0, 0, 0, 0, 0, 0})
      .field("startX", &Region::startX)
      .field("startY", &Region::startY)
      .field("width", &Region::width)
      .field("height", &Region::height)
      .field("tileWidth", &Region::tileWidth)
      .field("tileHeight", &Region::tileHeight)
      .field("spacingX", &Region::spacingX)
      .field("spacingY", &Region::spacingY)
      .accessor("numCols", &Region::get_numCols, nullptr)
      .accessor("numRows", &Region::get_numRows, nullptr)
      .accessor("numTiles", &Region::get_numTiles, nullptr)
      .method("clone", &Region::clone);
}

}  // namespace gx::system::layer
