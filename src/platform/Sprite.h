#pragma once

#include "platform/DisplayObjectContainer.h"
#include "platform/Graphics.h"
#include "runtime/Ref.h"

namespace platform {

// A container with its own vector drawing, drawn below its children.
class Sprite : public DisplayObjectContainer {
  GX_CLASS(Sprite, DisplayObjectContainer)
 public:
  Sprite();

  bool hitTestContent(double localX, double localY) const override;

  // Made with the sprite and kept for its whole life.
  const gx::Ref<Graphics> graphics;

 protected:
  void renderContent(RenderTarget& renderer, const RenderState& state) override;
};

}  // namespace platform
