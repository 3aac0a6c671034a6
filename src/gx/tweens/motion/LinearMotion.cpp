/*
 * Moves x and y along a straight line as the start point plus scale times a fixed offset.
 * setMotion stores that offset and starts the tween, working out the duration from the length when
 * it is given a speed. The length is cached in _distance, where a negative value means not yet
 * measured.
 */
#include "gx/tweens/motion/LinearMotion.h"
#include "runtime/ClassBuilder.h"

#include <cmath>

namespace gx::tweens::motion {

LinearMotion* LinearMotion::setMotion(double fromX, double fromY, double toX, double toY,
                                      double durationOrSpeed, bool useDuration) {
  _distance = -1;
  _fromX = x = fromX;
  _fromY = y = fromY;
  _moveX = toX - fromX;
  _moveY = toY - fromY;
  // get_distance reads _moveX and _moveY and trusts a non-negative _distance, so the reset and
  // both offsets must come first. From (0, 0) to (30, 40) at speed 25 the length is 50 and the
  // duration 2.
  duration = useDuration ? durationOrSpeed : get_distance() / durationOrSpeed;
  start();
  return this;
}

double LinearMotion::get_distance() {
  if (_distance >= 0) return _distance;
  return _distance = std::sqrt(_moveX * _moveX + _moveY * _moveY);
}

void LinearMotion::update() {
  Motion::update();
  x = _fromX + _moveX * scale;
  y = _fromY + _moveY * scale;
  // A line to its own start point ends with the clock, delay or not.
  if (x == _fromX + _moveX && y == _fromY + _moveY && active && _secondsSinceStart >= duration)
    finished = true;
  if (finished) postUpdate();
}

void LinearMotion::registerClass() {
  ClassBuilder<LinearMotion>("gx.tweens.motion.LinearMotion")
      .extends<Motion>()
      .constructor<Options>({nullptr})
      .accessor("distance", &LinearMotion::get_distance, nullptr)
      .field("_fromX", &LinearMotion::_fromX)
      .field("_fromY", &LinearMotion::_fromY)
      .field("_moveX", &LinearMotion::_moveX)
      .field("_moveY", &LinearMotion::_moveY)
      .field("_distance", &LinearMotion::_distance)
      .method("setMotion", &LinearMotion::setMotion, {true});
}

}  // namespace gx::tweens::motion
