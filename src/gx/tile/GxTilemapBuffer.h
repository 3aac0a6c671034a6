#pragma once

#include <cstdint>

#include "gx/interfaces/IGxDestroyable.h"
#include "runtime/Object.h"

namespace gx {
class GxCamera;
}

namespace gx::tile {

// How many rows and columns of a tilemap's cells one camera can show at
// once: the window a tilemap walks when it draws for that camera. Holds no
// reference to its camera or map; a map keeps one per position of its camera
// list.
class GxTilemapBuffer : public Object, public interfaces::IGxDestroyable {
  GX_CLASS(GxTilemapBuffer, Object)
 public:
  // A null camera means GxG::camera.
  void construct(std::int32_t tileWidth, std::int32_t tileHeight, std::int32_t widthInTiles,
                 std::int32_t heightInTiles, GxCamera* camera = nullptr, double scaleX = 1.0,
                 double scaleY = 1.0);
  // Owns nothing.
  void destroy() override {}
  // columns = ceil(view width / cell width) + 1, at most widthInTiles; the
  // camera's zoom plays no part. Without any camera nothing changes.
  void updateColumns(std::int32_t tileWidth, std::int32_t widthInTiles, double scaleX = 1.0,
                     GxCamera* camera = nullptr);
  void updateRows(std::int32_t tileHeight, std::int32_t heightInTiles, double scaleY = 1.0,
                  GxCamera* camera = nullptr);

  static void registerClass();

  // Map-relative corner of the window drawn last.
  double x = 0;
  double y = 0;
  // The window's size in world pixels, whole.
  double width = 0;
  double height = 0;
  bool dirty = false;
  std::int32_t rows = 0;
  std::int32_t columns = 0;
  bool pixelPerfectRender = true;
};

}  // namespace gx::tile
