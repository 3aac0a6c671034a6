/*
 * Paints the built-in mouse cursor into a bitmap from a text picture, one character per pixel.
 * construct makes a clear bitmap and then sets only the outline and fill pixels.
 */
#include "gx/input/mouse/GraphicCursor.h"

#include <array>
#include <string_view>

#include "runtime/ClassBuilder.h"

namespace gx::input::mouse {

namespace {
// 'X' outline, '.' fill, anything else transparent.
constexpr std::array<std::string_view, 21> kArrow = {
    "X",           "XX",          "X.X",        "X..X",       "X...X",       "X....X",
    "X.....X",     "X......X",    "X.......X",  "X........X", "X.........X", "X......XXXXX",
    "X...X..X",    "X..XX..X",    "X.X  X..X",  "XX   X..X",  "X     X..X",  "      X..X",
    "       X..X", "       X..X", "        XX",
};
constexpr std::uint32_t kOutline = 0xFF101010u;

// The fill darkens from white at the tip to light grey at the bottom.
std::uint32_t fillAt(std::int32_t row) {
  // Each row is 3 darker: row 2, the first with fill, gets 249 and row 19, the last, gets 198. The
  // result stays within a byte up to row 85.
  const auto shade = static_cast<std::uint32_t>(0xFF - row * 3);
  return 0xFF000000u | (shade << 16) | (shade << 8) | shade;
}
}  // namespace

void GraphicCursor::construct(std::int32_t, std::int32_t, bool, std::uint32_t) {
  // The caller's arguments are ignored. Starting from 0, fully transparent, matters because spaces
  // and the area beyond the 12 by 21 picture are never painted.
  platform::BitmapData::construct(WIDTH, HEIGHT, true, 0);
  for (std::size_t row = 0; row < kArrow.size(); ++row) {
    const auto y = static_cast<std::int32_t>(row);
    for (std::size_t column = 0; column < kArrow[row].size(); ++column) {
      const auto x = static_cast<std::int32_t>(column);
      if (kArrow[row][column] == 'X') setPixel32(x, y, kOutline);
      if (kArrow[row][column] == '.') setPixel32(x, y, fillAt(y));
    }
  }
}

void GraphicCursor::registerClass() {
  ClassBuilder<GraphicCursor>("gx.input.mouse._GxMouse.GraphicCursor")
      .extends<platform::BitmapData>()
      .constructor<std::int32_t, std::int32_t, bool, std::uint32_t>({0, 0, true, 0xFFFFFFFFu});
}

}  // namespace gx::input::mouse
