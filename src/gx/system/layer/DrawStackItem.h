#pragma once

#include <cstdint>
#include <vector>

#include "runtime/Object.h"
#include "runtime/Ref.h"

namespace gx::util::loaders {
class CachedGraphics;
}

namespace gx::system::layer {

// One batch of a camera's draw stack: records of quads of one graphic with
// the same colour use, blend and smoothing, handed to the platform in one
// call. Each record is x, y, tile id, a, b, c, d, [r, g, b], alpha.
class DrawStackItem : public Object {
  GX_CLASS(DrawStackItem, Object)
 public:
  // Ready for reuse; drawData keeps its length and capacity.
  void reset();
  void dispose();

  // Appends one value at position, growing drawData only past its length.
  void push(double value) { *append(1) = value; }
  // Room for count values at position, which moves past them: the writer
  // fills a whole record at once. drawData grows only past its length, by
  // doubling, so a steady frame allocates nothing.
  double* append(std::int32_t count) {
    const std::size_t start = static_cast<std::size_t>(position);
    const std::size_t end = start + static_cast<std::size_t>(count);
    if (end > drawData.size()) grow(end);
    position = static_cast<std::int32_t>(end);
    return drawData.data() + start;
  }

  static void registerClass();

 private:
  void grow(std::size_t length);

 public:
  // Compared by identity.
  Ref<util::loaders::CachedGraphics> graphics;
  std::vector<double> drawData;
  std::int32_t position = 0;
  Ref<DrawStackItem> next;
  bool colored = false;
  std::int32_t blending = 0;
  bool initialized = false;
  bool antialiasing = false;
};

}  // namespace gx::system::layer
