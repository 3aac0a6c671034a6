/*
 * Passes a sprite's own hit testing and drawing to the Graphics object that its constructor makes.
 */
#include "platform/Sprite.h"

#include "runtime/Make.h"

namespace platform {

Sprite::Sprite() : graphics(gx::make<Graphics>()) {}

bool Sprite::hitTestContent(double localX, double localY) const {
  return graphics->hitTest(localX, localY);
}

void Sprite::renderContent(RenderTarget& renderer, const RenderState& state) {
  graphics->render(renderer, state);
}

}  // namespace platform
