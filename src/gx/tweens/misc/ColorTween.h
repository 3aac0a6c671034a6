#pragma once

#include <cstdint>

#include "gx/tweens/GxTween.h"

namespace gx {
class GxSprite;
}

namespace gx::tweens::misc {

// Tweens a colour (0xRRGGBB, channel by channel) and an alpha, and writes
// both to a sprite on every update, the delay included: colour first, then
// alpha. Channels are truncated, so one may end a step below its target.
class ColorTween : public GxTween {
  GX_CLASS(ColorTween, GxTween)
 public:
  ColorTween();
  ~ColorTween() override;

  void construct(Options options = nullptr) {
    alpha = 1;
    GxTween::construct(std::move(options));
  }

  // Bits above the low 24 of either colour are ignored.
  ColorTween* tween(double duration, std::int32_t fromColor, std::int32_t toColor,
                    double fromAlpha = 1, double toAlpha = 1, GxSprite* sprite = nullptr);
  void update() override;
  void destroy() override;

  static void registerClass();

  std::int32_t color = 0;
  double alpha = 1;
  Ref<GxSprite> sprite;
  std::int32_t red = 0;
  std::int32_t green = 0;
  std::int32_t blue = 0;
  double _startA = 0, _startR = 0, _startG = 0, _startB = 0;
  double _rangeA = 0, _rangeR = 0, _rangeG = 0, _rangeB = 0;
};

}  // namespace gx::tweens::misc
