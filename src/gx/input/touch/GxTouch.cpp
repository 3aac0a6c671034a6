/*
 * Registers the touch point by name, with two constructor numbers that default to 0.
 */
#include "gx/input/touch/GxTouch.h"
#include "runtime/ClassBuilder.h"

namespace gx::input::touch {

void GxTouch::registerClass() {
  ClassBuilder<GxTouch>("gx.input.touch.GxTouch")
      .extends<util::GxPoint>()
      .constructor<double, double>({0.0, 0.0});
}

}  // namespace gx::input::touch
