/*
 * Draws a small icon from a character map instead of loading an image. Construction makes a clear
 * bitmap and then sets the pixels that the map marks.
 */
#include "gx/system/debug/GraphicCloseButton.h"

#include <array>
#include <string_view>

#include "runtime/ClassBuilder.h"

namespace gx::system::debug {

namespace {
// '#' white, '+' the soft edge (white at half alpha), anything else
// transparent.
constexpr std::array<std::string_view, GraphicCloseButton::SIZE> kCross = {
    "#+....+#", "+#+..+#+", ".+#++#+.", "..+##+..", "..+##+..", ".+#++#+.", "+#+..+#+", "#+....+#",
};
}  // namespace

// The parameters are accepted but unused; they keep the signature that the registered constructor
// calls.
void GraphicCloseButton::construct(std::int32_t, std::int32_t, bool, std::uint32_t) {
  // A fill of 0 is fully transparent, so map cells that set no pixel stay clear.
  platform::BitmapData::construct(SIZE, SIZE, true, 0);
  for (std::size_t row = 0; row < kCross.size(); ++row) {
    for (std::size_t column = 0; column < kCross[row].size(); ++column) {
      const auto x = static_cast<std::int32_t>(column);
      const auto y = static_cast<std::int32_t>(row);
      // Colours are ARGB: 0x80 is alpha 128 of 255, over full white.
      if (kCross[row][column] == '#') setPixel32(x, y, 0xFFFFFFFFu);
      if (kCross[row][column] == '+') setPixel32(x, y, 0x80FFFFFFu);
    }
  }
}

void GraphicCloseButton::registerClass() {
  ClassBuilder<GraphicCloseButton>(resourceName)
      .extends<platform::BitmapData>()
      .constructor<std::int32_t, std::int32_t, bool, std::uint32_t>({0, 0, true, 0xFFFFFFFFu})
      .staticField("resourceName", &resourceName);
}

}  // namespace gx::system::debug
