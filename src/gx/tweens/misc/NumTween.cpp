/*
 * Interpolates a single number from a stored start and range, and reports it through an optional
 * function as well as in `value`.
 */
#include "gx/tweens/misc/NumTween.h"
#include "runtime/ClassBuilder.h"

namespace gx::tweens::misc {

// `value` holds the start number at once, but the function is first called by update().
NumTween* NumTween::tween(double fromValue, double toValue, double duration,
                          Function tweenFunction) {
  _tweenFunction = std::move(tweenFunction);
  _range = toValue - fromValue;
  value = _start = fromValue;
  this->duration = duration;
  start();
  return this;
}

void NumTween::update() {
  GxTween::update();
  // From 10 to 4 the range is -6, so half way gives 7.
  value = _start + _range * scale;
  if (_tweenFunction) {
    Function fn = _tweenFunction;  // the function may destroy this tween
    // Stays the last step, since the tween's members may be cleared once it returns.
    fn(value);
  }
}

void NumTween::destroy() {
  GxTween::destroy();
  _tweenFunction = nullptr;
}

void NumTween::registerClass() {
  ClassBuilder<NumTween>("gx.tweens.misc.NumTween")
      .extends<GxTween>()
      .constructor<Options>({nullptr})
      .field("value", &NumTween::value)
      .field("_tweenFunction", &NumTween::_tweenFunction)
      .field("_start", &NumTween::_start)
      .field("_range", &NumTween::_range)
      .method("tween", &NumTween::tween, {nullptr});
}

}  // namespace gx::tweens::misc
