/*
 * Splits two packed colours into channels, interpolates each one as a fraction of 255 together
 * with the alpha, and packs the result again for the sprite. tween() stores starts and ranges;
 * update() derives everything else from them and `scale`.
 */
#include "gx/tweens/misc/ColorTween.h"
#include "gx/GxSprite.h"
#include "runtime/ClassBuilder.h"
#include "runtime/Num.h"
#include "runtime/Ref.h"

namespace gx::tweens::misc {

// Out of line: the sprite member needs the whole sprite class.
ColorTween::ColorTween() = default;
ColorTween::~ColorTween() = default;

ColorTween* ColorTween::tween(double duration, std::int32_t fromColor, std::int32_t toColor,
                              double fromAlpha, double toAlpha, GxSprite* sprite) {
  // For example 0x3366CC gives red 51, green 102 and blue 204.
  color = fromColor & 0xFFFFFF;
  red = (color >> 16) & 0xFF;
  green = (color >> 8) & 0xFF;
  blue = color & 0xFF;
  _startR = red / 255.0;
  _startG = green / 255.0;
  _startB = blue / 255.0;
  _rangeR = ((toColor >> 16) & 0xFF) / 255.0 - _startR;
  _rangeG = ((toColor >> 8) & 0xFF) / 255.0 - _startG;
  _rangeB = (toColor & 0xFF) / 255.0 - _startB;
  alpha = _startA = fromAlpha;
  _rangeA = toAlpha - fromAlpha;
  this->duration = duration;
  this->sprite = Ref<GxSprite>(sprite);
  start();
  return this;
}

void ColorTween::update() {
  GxTween::update();
  alpha = _startA + _rangeA * scale;
  // From 0 to 255 at a scale of 0.5 this is 127.5, cut to 127.
  red = toInt((_rangeR * scale + _startR) * 255);
  green = toInt((_rangeG * scale + _startG) * 255);
  blue = toInt((_rangeB * scale + _startB) * 255);
  // The packing needs every channel within 0 to 255, which a scale from 0 to 1 gives.
  color = red << 16 | green << 8 | blue;
  if (sprite) {
    sprite->set_color(color);
    sprite->set_alpha(alpha);
  }
}

// Without the sprite a later update() still computes the colour but writes it nowhere.
void ColorTween::destroy() {
  GxTween::destroy();
  sprite = nullptr;
}

// The start and range members are not registered, so they cannot be reached by name.
void ColorTween::registerClass() {
  ClassBuilder<ColorTween>("gx.tweens.misc.ColorTween")
      .extends<GxTween>()
      .constructor<Options>({nullptr})
      .field("color", &ColorTween::color)
      .field("alpha", &ColorTween::alpha)
      .field("sprite", &ColorTween::sprite)
      .field("red", &ColorTween::red)
      .field("green", &ColorTween::green)
      .field("blue", &ColorTween::blue)
      .method("tween", &ColorTween::tween, {1.0, 1.0, nullptr});
}

}  // namespace gx::tweens::misc
