#pragma once

#include <cstdint>
#include <optional>

#include "gx/interfaces/IGxDestroyable.h"
#include "platform/Point.h"
#include "platform/Rectangle.h"
#include "runtime/Object.h"

namespace gx::system::layer {

// One tile a TileSheetExt was given: its rectangle in the bitmap, the centre
// point passed with it (relative to the rectangle's corner) and its id.
class RectPointTileID : public Object, public interfaces::IGxDestroyable {
  GX_CLASS(RectPointTileID, Object)
 public:
  void construct(std::int32_t id, std::optional<platform::Rectangle> rect,
                 std::optional<platform::Point> point);
  void destroy() override;

  std::optional<platform::Rectangle> rect;
  std::optional<platform::Point> point;
  std::int32_t id = 0;
};

}  // namespace gx::system::layer
