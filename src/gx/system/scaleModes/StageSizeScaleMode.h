#pragma once

#include "gx/system/scaleModes/BaseScaleMode.h"

namespace gx::system::scaleModes {

// The logical game size follows the window: the game object stands unscaled
// at (0, 0) and the main camera grows or shrinks with the window, its view
// centre kept in place.
class StageSizeScaleMode : public BaseScaleMode {
  GX_CLASS(StageSizeScaleMode, BaseScaleMode)
 public:
  void onMeasure(std::int32_t width, std::int32_t height) override;

  static void registerClass();
};

}  // namespace gx::system::scaleModes
