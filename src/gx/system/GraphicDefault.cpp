#include "gx/system/GraphicDefault.h"

#include "runtime/ClassBuilder.h"

namespace gx::system {

// A white frame around a magenta and black checkerboard: plainly a stand-in
// wherever it shows.
void GraphicDefault::construct() {
  platform::BitmapData::construct(16, 16, true, 0xFFFFFFFFu);
  for (std::int32_t y = 1; y < 15; ++y)
    for (std::int32_t x = 1; x < 15; ++x)
      setPixel32(x, y, ((x / 4 + y / 4) % 2) != 0 ? 0xFFFF00FFu : 0xFF000000u);
}

void GraphicDefault::registerClass() {
  ClassBuilder<GraphicDefault>("gx.system.GraphicDefault")
      .extends<platform::BitmapData>()
      .constructor<>();
}

}  // namespace gx::system
