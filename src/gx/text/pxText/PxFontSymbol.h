#pragma once

#include <cstdint>

#include "runtime/Object.h"

namespace gx::text::pxText {

// One glyph of a bitmap font: its tile on the font's tile sheet and how it
// sits on and moves the pen, in font pixels.
class PxFontSymbol : public Object {
  GX_CLASS(PxFontSymbol, Object)
 public:
  static void registerClass();

  std::int32_t xoffset = 0;
  std::int32_t yoffset = 0;
  std::int32_t xadvance = 0;
  std::int32_t tileID = 0;
};

}  // namespace gx::text::pxText
