#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>

#include "gx/GxState.h"
#include "gx/system/HeadlessRunner.h"
#include "gx/system/frontEnds/CameraFrontEnd.h"
#include "platform/BitmapData.h"
#include "platform/Stage.h"
#include "support/RenderFixture.h"

// A 320 x 180 game in a 320 x 180 headless window over opaque black, so one
// game pixel is one window pixel and a captured pixel is the text's colour
// where the text is opaque. The engine's mouse cursor sits at the top-left
// corner: tests draw below and right of (40, 40).
class TextRenderFixture : public testsupport::RenderFixture {
 protected:
  // The box around the pixels of one colour (0xRRGGBB) inside a region.
  struct Box {
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1, count = 0;
    int width() const { return count ? right - left + 1 : 0; }
    int height() const { return count ? bottom - top + 1 : 0; }
  };
  static Box find(const platform::BitmapData& b, std::uint32_t rgb, int x0 = 40, int y0 = 40,
                  int x1 = 1 << 30, int y1 = 1 << 30) {
    Box box;
    for (int y = std::max(0, y0); y < std::min(b.height(), y1); ++y)
      for (int x = std::max(0, x0); x < std::min(b.width(), x1); ++x) {
        if ((b.getPixel32(x, y) & 0xFFFFFFu) != rgb) continue;
        box.left = std::min(box.left, x);
        box.top = std::min(box.top, y);
        box.right = std::max(box.right, x);
        box.bottom = std::max(box.bottom, y);
        ++box.count;
      }
    return box;
  }
};
