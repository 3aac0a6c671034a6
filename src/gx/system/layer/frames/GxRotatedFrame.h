#pragma once

#include "gx/system/layer/frames/GxFrame.h"

namespace gx::system::layer::frames {

// An atlas picture stored a quarter turn clockwise; painting turns it upright.
class GxRotatedFrame : public GxFrame {
  GX_CLASS(GxRotatedFrame, GxFrame)
 public:
  void construct(TileSheetData* tileSheet);

  // Always a new bitmap; a passed bitmap of the source size is left alone,
  // one of another size is disposed.
  Ref<platform::BitmapData> paintOnBitmap(Ref<platform::BitmapData> bmd = nullptr) override;

  static void registerClass();
};

}  // namespace gx::system::layer::frames
