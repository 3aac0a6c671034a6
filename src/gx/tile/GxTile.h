#pragma once

#include <cstdint>
#include <functional>

#include "gx/GxObject.h"

namespace gx::tile {

class GxTilemap;

// The collision object of one tile value of a tilemap: whether cells of that
// value are drawn (visible), from which sides they collide (allowCollisions)
// and what runs when an object overlaps one of them. The map moves it onto
// each cell of its value in turn while it tests, so it stands in for all of
// them. Nothing derives from it, so the walk's setter calls are direct.
class GxTile final : public GxObject {
  GX_CLASS(GxTile, GxObject)
 public:
  // (tile, object); the result is ignored.
  using TileCallback = std::function<void(GxObject*, GxObject*)>;

  void construct(GxTilemap* tilemap = nullptr, std::int32_t index = 0, double width = 0,
                 double height = 0, bool visible = true, std::int32_t allowCollisions = ANY);
  // Drops the callback and the map; filter, index and mapIndex stay.
  void destroy() override;

  static void registerClass();

  TileCallback callbackFunction;
  // When set, callbackFunction runs only for instances of this class or a
  // subclass.
  const Class* filter = nullptr;
  // Borrowed: the map owns its tiles and clears this when it destroys them.
  GxTilemap* tilemap = nullptr;
  // The tile value this object stands for.
  std::int32_t index = 0;
  // The cell index of the last cell for which callbackFunction ran.
  std::int32_t mapIndex = 0;
};

}  // namespace gx::tile
