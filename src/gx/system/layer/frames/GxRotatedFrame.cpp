/*
 * Undoes the sheet's quarter turn by copying the picture pixel by pixel into a fresh bitmap of the
 * upright source size. The pixels are reached through the frame's weak sheet handle, so the size
 * checks come first and the sheet check only after the result exists.
 */
#include "gx/system/layer/frames/GxRotatedFrame.h"

#include "gx/system/layer/TileSheetData.h"
#include "runtime/ClassBuilder.h"
#include "runtime/Num.h"
#include "runtime/Ref.h"

namespace gx::system::layer::frames {

using platform::BitmapData;

void GxRotatedFrame::construct(TileSheetData* tileSheet) {
  GxFrame::construct(tileSheet);
  type = FrameType::ROTATED;
}

// offset is read without a check, so it must be set whenever sourceSize and frame are.
Ref<BitmapData> GxRotatedFrame::paintOnBitmap(Ref<BitmapData> bmd) {
  if (!sourceSize || !frame) return nullptr;
  if (bmd && !(bmd->width() == sourceSize->x && bmd->height() == sourceSize->y)) bmd->dispose();
  Ref<BitmapData> result = newSourceSizeBitmap();
  // Turned back a quarter turn: sheet pixel (u, v) of the rectangle lands at
  // (offset.x + v, offset.y + width - 1 - u).
  const std::int32_t fw = toInt(frame->width), fh = toInt(frame->height);
  const std::int32_t fx = toInt(frame->x), fy = toInt(frame->y);
  const std::int32_t ox = toInt(offset->x), oy = toInt(offset->y);
  TileSheetData* tiles = _tileSheet.get();
  if (!tiles || !tiles->bitmap) return result;
  const BitmapData& sheet = *tiles->bitmap;
  // With a 3 by 2 rectangle and a zero offset, sheet pixel (0, 0) lands at (0, 2) and (2, 1) at
  // (1, 0), giving a picture 2 wide and 3 high.
  for (std::int32_t v = 0; v < fh; ++v)
    for (std::int32_t u = 0; u < fw; ++u)
      result->setPixel32(ox + v, oy + fw - 1 - u, sheet.getPixel32(fx + u, fy + v));
  return result;
}

void GxRotatedFrame::registerClass() {
  ClassBuilder<GxRotatedFrame>("gx.system.layer.frames.GxRotatedFrame").extends<GxFrame>();
}

}  // namespace gx::system::layer::frames
