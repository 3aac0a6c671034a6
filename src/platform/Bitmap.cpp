/*
 * Shows a bitmap as a textured rectangle of two triangles, and answers hit tests by its size.
 */
#include "platform/Bitmap.h"

#include "platform/RenderTarget.h"

namespace platform {

void Bitmap::construct(const gx::Ref<BitmapData>& data, bool smooth) {
  bitmapData = data;
  smoothing = smooth;
}

// The whole rectangle counts, clear pixels included, with the right and bottom edges outside. A
// disposed bitmap has size 0 and is never hit.
bool Bitmap::hitTestContent(double localX, double localY) const {
  return bitmapData && localX >= 0 && localY >= 0 && localX < bitmapData->width() &&
         localY < bitmapData->height();
}

void Bitmap::drawWhole(DrawBatch& quad, const gx::Ref<BitmapData>& bitmap, bool smooth,
                       RenderTarget& renderer, const RenderState& state) {
  if (!bitmap || bitmap->disposed()) return;
  const float w = static_cast<float>(bitmap->width());
  const float h = static_cast<float>(bitmap->height());
  quad.bitmap = bitmap;
  quad.smooth = smooth;
  // Corners run clockwise from the top left, placed in pixels, with texture coordinates from 0 to
  // 1.
  quad.vertices = {{0, 0, 255, 255, 255, 255, 0, 0},
                   {w, 0, 255, 255, 255, 255, 1, 0},
                   {w, h, 255, 255, 255, 255, 1, 1},
                   {0, h, 255, 255, 255, 255, 0, 1}};
  quad.indices = {0, 1, 2, 0, 2, 3};
  renderer.drawBatch(quad, state);
  // The caller keeps the batch between frames; dropping the reference stops it from keeping the
  // bitmap alive.
  quad.bitmap = nullptr;
}

void Bitmap::renderContent(RenderTarget& renderer, const RenderState& state) {
  drawWhole(quad_, bitmapData, smoothing, renderer, state);
}

}  // namespace platform
