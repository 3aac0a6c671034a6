/*
 * Produces standalone pixel copies of one frame, plain or mirrored, and keeps each until it is
 * dropped. The plain copy is cut from the sheet's bitmap at the picture's untrimmed size, and the
 * mirrored ones are made from it. Since the copies are cached, they go stale when the sheet's
 * pixels change and must then be dropped with destroyBitmapDatas.
 */
#include "gx/system/layer/frames/GxFrame.h"

#include "gx/system/layer/TileSheetData.h"
#include "gx/util/GxDestroyUtil.h"
#include "runtime/ClassBuilder.h"
#include "runtime/Make.h"
#include "runtime/Num.h"
#include "runtime/Ref.h"

namespace gx::system::layer::frames {

using platform::BitmapData;

// The three points are taken from the pool, and destroy puts them back.
void GxFrame::construct(TileSheetData* tileSheet) {
  sourceSize = util::GxPoint::get();
  offset = util::GxPoint::get();
  center = util::GxPoint::get();
  _tileSheet = tileSheet;
}

Ref<BitmapData> GxFrame::newSourceSizeBitmap() const {
  return make<BitmapData>(toInt(sourceSize->x), toInt(sourceSize->y), true, 0x00000000u);
}

// Callers must use the returned bitmap: bmd is reused only if it has the exact source size, and is
// otherwise disposed. On a destroyed frame the result is null and bmd is left alone.
Ref<BitmapData> GxFrame::paintOnBitmap(Ref<BitmapData> bmd) {
  if (!sourceSize || !frame) return nullptr;
  Ref<BitmapData> result;
  if (bmd && bmd->width() == sourceSize->x && bmd->height() == sourceSize->y) {
    result = bmd;
    // The copy overwrites just the frame's area, so old pixels around a trimmed picture must be
    // cleared first. A 20 x 24 frame at offset (6, 4) in a 32 x 32 source covers x 6 to 25 and y 4
    // to 27.
    if (result->width() > frame->width || result->height() > frame->height)
      result->fillRect(result->rect(), 0x00000000u);
  } else if (bmd) {
    bmd->dispose();
  }
  if (!result) result = newSourceSizeBitmap();
  if (TileSheetData* sheet = _tileSheet.get(); sheet && sheet->bitmap)
    result->copyPixels(*sheet->bitmap, *frame, platform::Point(offset->x, offset->y));
  return result;
}

// Callers share the cached bitmap, so drawing on it changes what later callers get. A null result
// is not remembered, and the next call tries again.
Ref<BitmapData> GxFrame::getBitmap() {
  if (!_bitmapData) _bitmapData = paintOnBitmap(nullptr);
  return _bitmapData;
}

// Pixel (x, y) of the W x H plain copy lands at (W-1-x, y), (x, H-1-y) or
// (W-1-x, H-1-y).
Ref<BitmapData> GxFrame::mirrored(bool horizontal, bool vertical) {
  // Asking for a mirrored copy also creates and caches the plain one.
  Ref<BitmapData> plain = getBitmap();
  if (!plain) return nullptr;
  Ref<BitmapData> result = newSourceSizeBitmap();
  // Every target pixel is written exactly once, since mirroring only reorders positions: at width
  // 32, x = 0 goes to 31 and x = 31 to 0.
  const std::int32_t w = result->width(), h = result->height();
  for (std::int32_t y = 0; y < h; ++y)
    for (std::int32_t x = 0; x < w; ++x)
      result->setPixel32(horizontal ? w - 1 - x : x, vertical ? h - 1 - y : y,
                         plain->getPixel32(x, y));
  return result;
}

Ref<BitmapData> GxFrame::getHReversedBitmap() {
  if (!_hReversedBitmapData) _hReversedBitmapData = mirrored(true, false);
  return _hReversedBitmapData;
}

Ref<BitmapData> GxFrame::getVReversedBitmap() {
  if (!_vReversedBitmapData) _vReversedBitmapData = mirrored(false, true);
  return _vReversedBitmapData;
}

Ref<BitmapData> GxFrame::getHVReversedBitmap() {
  if (!_hvReversedBitmapData) _hvReversedBitmapData = mirrored(true, true);
  return _hvReversedBitmapData;
}

void GxFrame::destroyBitmapDatas() {
  for (Ref<BitmapData>* b :
       {&_bitmapData, &_hReversedBitmapData, &_vReversedBitmapData, &_hvReversedBitmapData}) {
    // Disposing affects anyone still holding a bitmap returned earlier, so those references must
    // not be used afterwards.
    if (*b) (*b)->dispose();
    *b = nullptr;
  }
}

void GxFrame::destroy() {
  name.clear();
  // With the rectangle gone, paintOnBitmap returns null, so a destroyed frame cannot build new
  // copies.
  frame.reset();
  _tileSheet = nullptr;
  sourceSize = util::GxDestroyUtil::put(sourceSize);
  offset = util::GxDestroyUtil::put(offset);
  center = util::GxDestroyUtil::put(center);
  destroyBitmapDatas();
}

void GxFrame::registerClass() {
  // The names follow the declaration order of FrameType; keep them in step.
  registerEnum("gx.system.layer.frames.FrameType", {"REGULAR", "ROTATED"});
  ClassBuilder<GxFrame>("gx.system.layer.frames.GxFrame")
      .field("name", &GxFrame::name)
      .field("trimmed", &GxFrame::trimmed)
      .field("tileID", &GxFrame::tileID)
      .field("additionalAngle", &GxFrame::additionalAngle)
      .field("sourceSize", &GxFrame::sourceSize)
      .field("offset", &GxFrame::offset)
      .field("center", &GxFrame::center)
      .method("getBitmap", &GxFrame::getBitmap)
      .method("getHReversedBitmap", &GxFrame::getHReversedBitmap)
      .method("getVReversedBitmap", &GxFrame::getVReversedBitmap)
      .method("getHVReversedBitmap", &GxFrame::getHVReversedBitmap)
      .method("destroyBitmapDatas", &GxFrame::destroyBitmapDatas)
      .method("destroy", &GxFrame::destroy);
}

}  // namespace gx::system::layer::frames
