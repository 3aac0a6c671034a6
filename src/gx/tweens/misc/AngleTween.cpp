/*
 * Turns a pair of angles into a start and a signed range, then on each update applies `scale` to
 * them and passes the wrapped result to the sprite, if there is one.
 */
#include "gx/tweens/misc/AngleTween.h"

#include <cmath>

#include "gx/GxSprite.h"
#include "gx/util/GxRandom.h"
#include "runtime/ClassBuilder.h"

namespace gx::tweens::misc {

// Out of line: the sprite member needs the whole sprite class.
AngleTween::AngleTween() = default;
AngleTween::~AngleTween() = default;

AngleTween* AngleTween::tween(double fromAngle, double toAngle, double duration, GxSprite* sprite) {
  angle = _start = fromAngle;
  const double d = toAngle - fromAngle;
  const double a = std::fabs(d);
  // From 350 to 10 the difference is -340, so the range becomes 360 - 340 = +20, through 0 instead
  // of back round.
  if (a > 181)
    _range = (360 - a) * (d > 0 ? -1 : 1);
  else if (a < 179)
    _range = d;
  else
    _range = util::GxRandom::floatRanged(180, -180);
  this->duration = duration;
  this->sprite = sprite;
  // Comes after `duration` is set, since start() leaves a tween of duration 0 inactive.
  start();
  return this;
}

void AngleTween::update() {
  GxTween::update();
  angle = std::fmod(_start + _range * scale, 360);
  // fmod keeps the sign of its first operand: 10 - 20 gives -10, stored as 350.
  if (angle < 0) angle += 360;
  if (sprite) sprite->set_angle(angle);
}

void AngleTween::destroy() {
  GxTween::destroy();
  sprite = nullptr;
}

void AngleTween::registerClass() {
  ClassBuilder<AngleTween>("gx.tweens.misc.AngleTween")
      .extends<GxTween>()
      .constructor<Options>({nullptr})
      .field("angle", &AngleTween::angle)
      .field("sprite", &AngleTween::sprite)
      .field("_start", &AngleTween::_start)
      .field("_range", &AngleTween::_range)
      .method("tween", &AngleTween::tween, {nullptr});
}

}  // namespace gx::tweens::misc
