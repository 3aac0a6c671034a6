/*
 * Manages the value buffer of a draw batch between uses. Resetting rewinds position and leaves old
 * values behind, so only entries below position belong to the current batch.
 */
#include "gx/system/layer/DrawStackItem.h"

#include <algorithm>

#include "gx/util/loaders/CachedGraphics.h"
#include "runtime/ClassBuilder.h"

namespace gx::system::layer {

// colored, blending and next keep their previous values.
void DrawStackItem::reset() {
  graphics = nullptr;
  initialized = false;
  antialiasing = false;
  position = 0;
}

// Doubling alone would leave an empty buffer at 0, hence the maximum: from 0, a need of 11 gives
// 11, then a need of 12 gives 22. Pointers from earlier append calls may dangle afterwards.
void DrawStackItem::grow(std::size_t length) {
  drawData.resize(std::max(length, drawData.size() * 2));
}

void DrawStackItem::dispose() {
  graphics = nullptr;
  drawData = {};
  next = nullptr;
}

void DrawStackItem::registerClass() {
  ClassBuilder<DrawStackItem>("gx.system.layer.DrawStackItem")
      .constructor<>()
      .field("graphics", &DrawStackItem::graphics)
      .field("drawData", &DrawStackItem::drawData)
      .field("position", &DrawStackItem::position)
      .field("next", &DrawStackItem::next)
      .field("colored", &DrawStackItem::colored)
      .field("blending", &DrawStackItem::blending)
      .field("initialized", &DrawStackItem::initialized)
      .field("antialiasing", &DrawStackItem::antialiasing)
      .method("reset", &DrawStackItem::reset)
      .method("dispose", &DrawStackItem::dispose);
}

}  // namespace gx::system::layer
