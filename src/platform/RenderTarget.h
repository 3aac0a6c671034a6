#pragma once

namespace platform {

struct DrawBatch;
struct RenderState;

// Where the display list draws its triangles: the window's renderer, or the
// CPU rasteriser that BitmapData::draw uses. Both take the same batches, so
// a display object looks the same on screen and drawn into a bitmap.
class RenderTarget {
 public:
  virtual ~RenderTarget() = default;
  virtual void drawBatch(const DrawBatch& batch, const RenderState& state) = 0;
};

}  // namespace platform
