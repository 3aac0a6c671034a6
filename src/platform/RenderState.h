#pragma once

#include "platform/Matrix.h"

namespace platform {

// What a display object inherits from its ancestors while the display list is
// drawn: the transform to window pixels, opacity, colour multipliers and the
// clip (window pixels) set by scroll rectangles.
struct RenderState {
  Matrix matrix;
  double alpha = 1;
  double red = 1, green = 1, blue = 1;
  bool clipped = false;
  int clipX = 0, clipY = 0, clipW = 0, clipH = 0;

  bool plainColor() const { return alpha == 1 && red == 1 && green == 1 && blue == 1; }
};

}  // namespace platform
