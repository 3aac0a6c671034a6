#include "gx/system/debug/GraphicWindowHandle.h"

#include "runtime/ClassBuilder.h"

namespace gx::system::debug {

void GraphicWindowHandle::construct(std::int32_t, std::int32_t, bool, std::uint32_t) {
  platform::BitmapData::construct(SIZE, SIZE, true, 0);
  constexpr std::uint32_t kWhite = 0xA6FFFFFFu;
  constexpr std::uint32_t kBlack = 0xA6000000u;
  // Lines run along x + y = 9, 12, 15 and 18, each with a black line just
  // below and to the right of it.
  for (std::int32_t y = 0; y < SIZE; ++y) {
    for (std::int32_t x = 0; x < SIZE; ++x) {
      const std::int32_t diagonal = x + y;
      if (diagonal < SIZE - 1) continue;
      if (diagonal % 3 == 0) setPixel32(x, y, kWhite);
      if (diagonal % 3 == 1) setPixel32(x, y, kBlack);
    }
  }
}

void GraphicWindowHandle::registerClass() {
  ClassBuilder<GraphicWindowHandle>(resourceName)
      .extends<platform::BitmapData>()
      .constructor<std::int32_t, std::int32_t, bool, std::uint32_t>({0, 0, true, 0xFFFFFFFFu})
      .staticField("resourceName", &resourceName);
}

}  // namespace gx::system::debug
