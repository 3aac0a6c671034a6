#pragma once

#include <cstdint>

#include "gx/util/GxPoint.h"
#include "runtime/Object.h"
#include "runtime/Ref.h"

namespace gx::system::scaleModes {

// Fits the game's logical screen into the window by scaling and placing the
// game object. This base stretches the game over the whole window.
class BaseScaleMode : public Object {
  GX_CLASS(BaseScaleMode, Object)
 public:
  void construct();

  // From the window's client size in device pixels: the game size, then
  // scale and offset, then the game object's scale and position.
  virtual void onMeasure(std::int32_t width, std::int32_t height);
  // Decides gameSize only (device pixels).
  virtual void updateGameSize(std::int32_t width, std::int32_t height);
  void updateDeviceSize(std::int32_t width, std::int32_t height);
  void updateScaleOffset();
  void updateGameScale();
  void updateGamePosition();

  static void registerClass();

  // Scratch for the main camera's scale during updateScaleOffset.
  static Ref<util::GxPoint> zoom;

  Ref<util::GxPoint> deviceSize;
  Ref<util::GxPoint> gameSize;
  Ref<util::GxPoint> scale;
  // Whole pixels.
  Ref<util::GxPoint> offset;
};

}  // namespace gx::system::scaleModes
