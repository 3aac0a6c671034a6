/*
 * Forwards drawing and content hit tests to the one Graphics that the constructor creates for the
 * object.
 */
#include "platform/Shape.h"

#include "runtime/Make.h"

namespace platform {

Shape::Shape() : graphics(gx::make<Graphics>()) {}

bool Shape::hitTestContent(double localX, double localY) const {
  return graphics->hitTest(localX, localY);
}

void Shape::renderContent(RenderTarget& renderer, const RenderState& state) {
  graphics->render(renderer, state);
}

}  // namespace platform
