/*
 * Stores one tile's id with its optional rectangle and centre; destroy drops both optionals but
 * leaves the id.
 */
#include "gx/system/layer/RectPointTileID.h"

namespace gx::system::layer {

void RectPointTileID::construct(std::int32_t id, std::optional<platform::Rectangle> rect,
                                std::optional<platform::Point> point) {
  this->id = id;
  this->rect = rect;
  this->point = point;
}

void RectPointTileID::destroy() {
  rect.reset();
  point.reset();
}

}  // namespace gx::system::layer
