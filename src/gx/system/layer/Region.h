#pragma once

#include <cstdint>

#include "runtime/Object.h"
#include "runtime/Ref.h"

namespace gx::system::layer {

// A grid of equal tiles inside a bitmap: the area from (startX, startY) of
// width x height, tiles of tileWidth x tileHeight (0: the whole area in that
// direction) with spacingX / spacingY pixels between neighbours.
class Region : public Object {
  GX_CLASS(Region, Object)
 public:
  void construct(std::int32_t startX = 0, std::int32_t startY = 0, std::int32_t tileWidth = 0,
                 std::int32_t tileHeight = 0, std::int32_t spacingX = 0, std::int32_t spacingY = 0,
                 std::int32_t width = 0, std::int32_t height = 0);

  std::int32_t get_numCols() const;
  std::int32_t get_numRows() const;
  std::int32_t get_numTiles() const { return get_numRows() * get_numCols(); }
  Ref<Region> clone() const;

  static void registerClass();

  std::int32_t startX = 0;
  std::int32_t startY = 0;
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::int32_t tileWidth = 0;
  std::int32_t tileHeight = 0;
  std::int32_t spacingX = 0;
  std::int32_t spacingY = 0;
};

}  // namespace gx::system::layer
