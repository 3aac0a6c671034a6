#pragma once

#include "gx/tweens/GxTween.h"

namespace gx {
class GxSprite;
}

namespace gx::tweens::misc {

// Tweens an angle in degrees the shorter way round and writes it to a
// sprite on every update, during the start delay too. The angle is kept in
// [0, 360).
class AngleTween : public GxTween {
  GX_CLASS(AngleTween, GxTween)
 public:
  AngleTween();
  ~AngleTween() override;

  void construct(Options options = nullptr) { GxTween::construct(std::move(options)); }

  // A turn of 179 to 181 degrees either way has no shorter side: it becomes
  // a random turn between -180 and 180 from the engine's generator.
  AngleTween* tween(double fromAngle, double toAngle, double duration, GxSprite* sprite = nullptr);
  void update() override;
  void destroy() override;

  static void registerClass();

  double angle = 0;
  Ref<GxSprite> sprite;
  double _start = 0;
  double _range = 0;
};

}  // namespace gx::tweens::misc
