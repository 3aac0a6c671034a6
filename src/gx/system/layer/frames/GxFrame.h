#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "gx/interfaces/IGxDestroyable.h"
#include "gx/system/layer/frames/FrameType.h"
#include "gx/util/GxPoint.h"
#include "platform/BitmapData.h"
#include "platform/Rectangle.h"
#include "runtime/Object.h"
#include "runtime/Ref.h"
#include "runtime/Weak.h"

namespace gx::system::layer {
class TileSheetData;
}

namespace gx::system::layer::frames {

// One picture cut from a tile sheet's bitmap: its rectangle there, the tile id
// draw records carry, and where the rectangle sits in the full (possibly
// larger) picture. Made, filled and owned by the TileSheetData; shared by
// every sprite showing that bitmap. Pixel copies are made on request and kept
// until destroyBitmapDatas.
class GxFrame : public Object, public interfaces::IGxDestroyable {
  GX_CLASS(GxFrame, Object)
 public:
  // The sheet owns the frame; the frame keeps a weak handle to it, so a frame
  // kept after its sheet is freed paints nothing from it.
  void construct(TileSheetData* tileSheet);

  // Paints the full picture into bmd when it has exactly the source size,
  // else into a new bitmap (disposing bmd); returns the bitmap painted, left
  // clear once the sheet is gone, or null for a destroyed frame.
  virtual Ref<platform::BitmapData> paintOnBitmap(Ref<platform::BitmapData> bmd = nullptr);
  Ref<platform::BitmapData> getBitmap();
  Ref<platform::BitmapData> getHReversedBitmap();
  Ref<platform::BitmapData> getVReversedBitmap();
  Ref<platform::BitmapData> getHVReversedBitmap();
  void destroyBitmapDatas();
  // tileID, trimmed, additionalAngle and type keep their values.
  void destroy() override;

  static void registerClass();

  // Empty when the frame has no name.
  std::string name;
  std::optional<platform::Rectangle> frame;
  bool trimmed = false;
  std::int32_t tileID = -1;
  // Degrees.
  double additionalAngle = 0;
  Ref<util::GxPoint> sourceSize;
  Ref<util::GxPoint> offset;
  // The point of the full picture on which drawn quads are centred.
  Ref<util::GxPoint> center;
  FrameType type = FrameType::REGULAR;
  Ref<platform::BitmapData> _bitmapData;
  Ref<platform::BitmapData> _hReversedBitmapData;
  Ref<platform::BitmapData> _vReversedBitmapData;
  Ref<platform::BitmapData> _hvReversedBitmapData;
  Weak<TileSheetData> _tileSheet;

 protected:
  Ref<platform::BitmapData> newSourceSizeBitmap() const;
  Ref<platform::BitmapData> mirrored(bool horizontal, bool vertical);
};

}  // namespace gx::system::layer::frames
