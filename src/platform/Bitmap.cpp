#include "platform/Bitmap.h"

#include "platform/RenderTarget.h"

namespace platform {

void Bitmap::construct(const gx::Ref<BitmapData>& data, bool smooth) {
  bitmapData = data;
  smoothing = smooth;
}

bool Bitmap::hitTestContent(double localX, double localY) const {
  return bitmapData && localX >= 0 && localY >= 0 && localX < bitmapData->width() &&
         localY < bitmapData->height();
}

void Bitmap::renderContent(RenderTarget& renderer, const RenderState& state) {
  if (!bitmapData || bitmapData->disposed()) return;
  const float w = static_cast<float>(bitmapData->width());
  const float h = static_cast<float>(bitmapData->height());
  quad_.bitmap = bitmapData;
  quad_.smooth = smoothing;
  quad_.vertices = {{0, 0, 255, 255, 255, 255, 0, 0},
                    {w, 0, 255, 255, 255, 255, 1, 0},
                    {w, h, 255, 255, 255, 255, 1, 1},
                    {0, h, 255, 255, 255, 255, 0, 1}};
  quad_.indices = {0, 1, 2, 0, 2, 3};
  renderer.drawBatch(quad_, state);
  quad_.bitmap = nullptr;
}

}  // namespace platform
