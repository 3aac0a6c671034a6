#pragma once

#include "gx/util/GxPoint.h"

namespace gx::input::touch {

// A touch point: a point and nothing more. The engine has no touch input and
// makes none.
class GxTouch : public util::GxPoint {
  GX_CLASS(GxTouch, util::GxPoint)
 public:
  static void registerClass();
};

}  // namespace gx::input::touch
