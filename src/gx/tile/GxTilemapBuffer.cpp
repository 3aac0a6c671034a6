/*
 * Works out how many cells of a tilemap one camera can show, and the whole-pixel size of that
 * window. construct clears the state, then runs the column and row updates, which share one
 * counting helper and fall back to GxG::camera when given no camera. The counts are a snapshot of
 * the camera's size, so a later change of size or scale needs both updates run again.
 */
#include "gx/tile/GxTilemapBuffer.h"

#include <algorithm>
#include <cmath>

#include "gx/GxCamera.h"
#include "gx/GxGWorld.h"
#include "runtime/ClassBuilder.h"

namespace gx::tile {

void GxTilemapBuffer::construct(std::int32_t tileWidth, std::int32_t tileHeight,
                                std::int32_t widthInTiles, std::int32_t heightInTiles,
                                GxCamera* camera, double scaleX, double scaleY) {
  pixelPerfectRender = true;
  // The updates return early when there is no camera at all, and these zeros then remain as an
  // empty window.
  columns = rows = 0;
  dirty = false;
  x = y = width = height = 0;
  updateColumns(tileWidth, widthInTiles, scaleX, camera);
  updateRows(tileHeight, heightInTiles, scaleY, camera);
  dirty = true;
}

namespace {

// Cells of size cell needed to cover view pixels from any offset, at most
// limit. A cell size of 0 or less (no graphic yet) covers the whole map.
std::int32_t cellsToCover(double view, double cell, std::int32_t limit) {
  if (limit < 0) limit = 0;
  // Negated so that a NaN cell size takes this branch too.
  if (!(cell > 0)) return limit;
  // The extra cell covers a view that starts partway through one: 640 pixels over 16 pixel cells
  // gives 40 + 1 = 41.
  const double needed = std::ceil(view / cell) + 1;
  // Compared as doubles before the cast, so a tiny cell size cannot overflow the int32; a negative
  // count becomes 0.
  return needed < limit ? static_cast<std::int32_t>(std::max(needed, 0.0)) : limit;
}

}  // namespace

void GxTilemapBuffer::updateColumns(std::int32_t tileWidth, std::int32_t widthInTiles,
                                    double scaleX, GxCamera* camera) {
  if (!camera) camera = GxG::camera.get();
  if (!camera) return;
  const double cell = tileWidth * scaleX;
  columns = cellsToCover(camera->width, cell, widthInTiles);
  width = std::trunc(columns * cell);
}

void GxTilemapBuffer::updateRows(std::int32_t tileHeight, std::int32_t heightInTiles, double scaleY,
                                 GxCamera* camera) {
  if (!camera) camera = GxG::camera.get();
  if (!camera) return;
  const double cell = tileHeight * scaleY;
  rows = cellsToCover(camera->height, cell, heightInTiles);
  height = std::trunc(rows * cell);
}

void GxTilemapBuffer::registerClass() {
  ClassBuilder<GxTilemapBuffer>("gx.tile.GxTilemapBuffer")
      .constructor<std::int32_t, std::int32_t, std::int32_t, std::int32_t, GxCamera*, double,
                   double>({nullptr, 1.0, 1.0})
      .field("x", &GxTilemapBuffer::x)
      .field("y", &GxTilemapBuffer::y)
      .field("width", &GxTilemapBuffer::width)
      .field("height", &GxTilemapBuffer::height)
      .field("dirty", &GxTilemapBuffer::dirty)
      .field("rows", &GxTilemapBuffer::rows)
      .field("columns", &GxTilemapBuffer::columns)
      .field("pixelPerfectRender", &GxTilemapBuffer::pixelPerfectRender)
      .method("updateColumns", &GxTilemapBuffer::updateColumns, {1.0, nullptr})
      .method("updateRows", &GxTilemapBuffer::updateRows, {1.0, nullptr})
      .method("destroy", &GxTilemapBuffer::destroy);
}

}  // namespace gx::tile
