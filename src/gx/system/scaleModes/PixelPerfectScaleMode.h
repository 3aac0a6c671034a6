#pragma once

#include "gx/system/scaleModes/BaseScaleMode.h"

namespace gx::system::scaleModes {

// Magnifies the game by the largest whole number that fits the window (at
// least 1, so a small window shows part of the game).
class PixelPerfectScaleMode : public BaseScaleMode {
  GX_CLASS(PixelPerfectScaleMode, BaseScaleMode)
 public:
  void updateGameSize(std::int32_t width, std::int32_t height) override;

  static void registerClass();
};

}  // namespace gx::system::scaleModes
