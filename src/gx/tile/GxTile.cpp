/*
 * Sets up and tears down the immovable object that stands for one tile value, and registers it
 * with the runtime. It starts at (0, 0), since the map places it on a cell only while testing that
 * cell.
 */
#include "gx/tile/GxTile.h"

#include "gx/tile/GxTilemap.h"
#include "runtime/ClassBuilder.h"

namespace gx::tile {

void GxTile::construct(GxTilemap* tilemap, std::int32_t index, double width, double height,
                       bool visible, std::int32_t allowCollisions) {
  mapIndex = 0;
  callbackFunction = nullptr;
  GxObject::construct(0, 0, width, height);
  set_immovable(true);
  set_moves(false);
  filter = nullptr;
  this->tilemap = tilemap;
  this->index = index;
  set_visible(visible);
  this->allowCollisions = allowCollisions;
}

void GxTile::destroy() {
  callbackFunction = nullptr;
  // The map is not owned here, so the link is only cleared.
  tilemap = nullptr;
  GxObject::destroy();
}

void GxTile::registerClass() {
  ClassBuilder<GxTile>("gx.tile.GxTile")
      .extends<GxObject>()
      .constructor<GxTilemap*, std::int32_t, double, double, bool, std::int32_t>(
          {nullptr, 0, 0.0, 0.0, true, ANY})
      .field("filter", &GxTile::filter)
      .field("tilemap", &GxTile::tilemap)
      .field("index", &GxTile::index)
      .field("mapIndex", &GxTile::mapIndex);
}

}  // namespace gx::tile
