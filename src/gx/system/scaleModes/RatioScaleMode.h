#pragma once

#include "gx/system/scaleModes/BaseScaleMode.h"

namespace gx::system::scaleModes {

// Fits the game inside the window keeping its aspect ratio; the rest of the
// window is margin. The engine's default mode.
class RatioScaleMode : public BaseScaleMode {
  GX_CLASS(RatioScaleMode, BaseScaleMode)
 public:
  void updateGameSize(std::int32_t width, std::int32_t height) override;

  static void registerClass();
};

}  // namespace gx::system::scaleModes
