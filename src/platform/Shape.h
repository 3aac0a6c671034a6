#pragma once

#include "platform/DisplayObject.h"
#include "platform/Graphics.h"
#include "runtime/Ref.h"

namespace platform {

// A display object that only shows its vector drawing; it has no children
// and pointer events on it go to its parent.
class Shape : public DisplayObject {
  GX_CLASS(Shape, DisplayObject)
 public:
  Shape();

  bool hitTestContent(double localX, double localY) const override;

  const gx::Ref<Graphics> graphics;

 protected:
  void renderContent(RenderTarget& renderer, const RenderState& state) override;
};

}  // namespace platform
