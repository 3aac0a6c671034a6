#pragma once

#include "platform/BitmapData.h"
#include "platform/DisplayObject.h"
#include "platform/Graphics.h"
#include "runtime/Ref.h"

namespace platform {

// Shows a BitmapData with its top-left corner at (0, 0); pointer events on it
// go to its parent.
class Bitmap : public DisplayObject {
  GX_CLASS(Bitmap, DisplayObject)
 public:
  void construct(const gx::Ref<BitmapData>& bitmapData = nullptr, bool smoothing = false);

  bool hitTestContent(double localX, double localY) const override;

  // Draws the whole bitmap with its top-left corner at (0, 0), through a
  // batch the caller keeps (its capacity is reused from frame to frame).
  static void drawWhole(DrawBatch& quad, const gx::Ref<BitmapData>& bitmap, bool smooth,
                        RenderTarget& renderer, const RenderState& state);

  // May be null (nothing is shown).
  gx::Ref<BitmapData> bitmapData;
  // Sample with filtering when scaled or rotated.
  bool smoothing = false;

 protected:
  void renderContent(RenderTarget& renderer, const RenderState& state) override;

 private:
  DrawBatch quad_;
};

}  // namespace platform
