/*
 * Runs a tween along a cubic Bezier curve. setMotion stores the end and control points, puts x and
 * y on the start and starts the tween. Each update lets Motion refresh scale first, then evaluates
 * the curve at that value.
 */
#include "gx/tweens/motion/CubicMotion.h"
#include "runtime/ClassBuilder.h"

namespace gx::tweens::motion {

CubicMotion* CubicMotion::setMotion(double fromX, double fromY, double aX, double aY, double bX,
                                    double bY, double toX, double toY, double duration) {
  _fromX = x = fromX;
  _fromY = y = fromY;
  _aX = aX;
  _aY = aY;
  _bX = bX;
  _bY = bY;
  _toX = toX;
  _toY = toY;
  this->duration = duration;
  start();
  return this;
}

void CubicMotion::update() {
  Motion::update();
  const double t = scale;
  // The curve as a polynomial in t: t = 0 leaves fromX, and at t = 1 the terms sum to toX. With
  // points 0, 0, 100, 100 and t = 0.5 it gives -25 + 75 + 0 + 0 = 50.
  x = t * t * t * (3 * (_aX - _bX) + _toX - _fromX) + 3 * t * t * (_fromX - 2 * _aX + _bX) +
      3 * t * (_aX - _fromX) + _fromX;
  y = t * t * t * (3 * (_aY - _bY) + _toY - _fromY) + 3 * t * t * (_fromY - 2 * _aY + _bY) +
      3 * t * (_aY - _fromY) + _fromY;
  // Motion::update placed the object before x and y changed, so the last step needs a second
  // placing.
  if (finished) postUpdate();
}

void CubicMotion::registerClass() {
  ClassBuilder<CubicMotion>("gx.tweens.motion.CubicMotion")
      .extends<Motion>()
      .constructor<Options>({nullptr})
      .field("_fromX", &CubicMotion::_fromX)
      .field("_fromY", &CubicMotion::_fromY)
      .field("_toX", &CubicMotion::_toX)
      .field("_toY", &CubicMotion::_toY)
      .field("_aX", &CubicMotion::_aX)
      .field("_aY", &CubicMotion::_aY)
      .field("_bX", &CubicMotion::_bX)
      .field("_bY", &CubicMotion::_bY)
      .method("setMotion", &CubicMotion::setMotion);
}

}  // namespace gx::tweens::motion
