/*
 * Runs a tween along a quadratic Bezier curve and measures such curves. setMotion stores the three
 * points, derives the duration from the curve's length when it is given a speed, and starts the
 * tween; update evaluates the curve at scale. curveLength is static and uses no tween state, so
 * other code can measure a curve with it. It tries a closed formula first and falls back to
 * numerical integration when that gives no finite number.
 */
#include "gx/tweens/motion/QuadMotion.h"
#include "runtime/ClassBuilder.h"

#include <cmath>

namespace gx::tweens::motion {

QuadMotion* QuadMotion::setMotion(double fromX, double fromY, double controlX, double controlY,
                                  double toX, double toY, double durationOrSpeed,
                                  bool useDuration) {
  _distance = -1;
  _fromX = x = fromX;
  _fromY = y = fromY;
  _controlX = controlX;
  _controlY = controlY;
  _toX = toX;
  _toY = toY;
  // get_distance must see the new points and the reset _distance, or it would return the length of
  // the previous curve.
  duration = useDuration ? durationOrSpeed : get_distance() / durationOrSpeed;
  start();
  return this;
}

double QuadMotion::get_distance() {
  if (_distance >= 0) return _distance;
  return _distance = curveLength(_fromX, _fromY, _controlX, _controlY, _toX, _toY);
}

namespace {

// Simpson's rule over |B'(t)| = sqrt(a t^2 + b t + c) on [t0, t1].
double integrateSpeed(double a, double b, double c, double t0, double t1) {
  constexpr int kSteps = 256;
  const double h = (t1 - t0) / kSteps;
  // Rounding can push the sum slightly below 0 where the speed touches 0; the clamp keeps the root
  // from becoming NaN.
  auto speed = [&](double t) { return std::sqrt(std::fmax(a * t * t + b * t + c, 0.0)); };
  double sum = speed(t0) + speed(t1);
  // Inner samples weigh 4 and 2 in turn, a pattern that needs an even kSteps.
  for (int i = 1; i < kSteps; ++i) sum += speed(t0 + i * h) * (i % 2 ? 4 : 2);
  return sum * h / 3;
}

}  // namespace

double QuadMotion::curveLength(double fromX, double fromY, double controlX, double controlY,
                               double toX, double toY) {
  // The derivative is 2pt + q, so its squared length is a t^2 + b t + c with the three sums below.
  const double px = fromX - 2 * controlX + toX;
  const double py = fromY - 2 * controlY + toY;
  const double qx = 2 * controlX - 2 * fromX;
  const double qy = 2 * controlY - 2 * fromY;
  const double a = 4 * (px * px + py * py);
  const double b = 4 * (px * qx + py * qy);
  const double c = qx * qx + qy * qy;
  // No curvature: a straight line run at constant speed.
  if (a == 0) return std::sqrt(c);
  // s is twice the speed at t = 1 and m twice the speed at t = 0.
  const double s = 2 * std::sqrt(a + b + c);
  const double r = std::sqrt(a);
  const double k = 2 * a * r;
  const double m = 2 * std::sqrt(c);
  const double n = b / r;
  const double length =
      (k * s + r * b * (s - m) + (4 * c * a - b * b) * std::log((2 * r + n + s) / (n + m))) /
      (4 * k);
  if (std::isfinite(length)) return length;
  // A control point on the line through the end points makes the speed
  // touch 0, where the logarithm has no value; integrate on both sides of it.
  const double turn = -b / (2 * a);
  // The speed has a corner at turn, which Simpson's rule fits badly, so each half is integrated
  // alone. From (0, 0) by (100, 0) back to (0, 0) the formula yields NaN; turn is 0.5 and the
  // halves add up to 50 + 50 = 100.
  if (turn > 0 && turn < 1)
    return integrateSpeed(a, b, c, 0, turn) + integrateSpeed(a, b, c, turn, 1);
  return integrateSpeed(a, b, c, 0, 1);
}

void QuadMotion::update() {
  Motion::update();
  const double t = scale;
  const double u = 1 - t;
  // The weights sum to 1: at t = 0.5 the control point counts 0.5 and each end 0.25.
  x = _controlX * 2 * u * t + _fromX * u * u + _toX * t * t;
  y = _controlY * 2 * u * t + _fromY * u * u + _toY * t * t;
  if (finished) postUpdate();
}

void QuadMotion::registerClass() {
  ClassBuilder<QuadMotion>("gx.tweens.motion.QuadMotion")
      .extends<Motion>()
      .constructor<Options>({nullptr})
      .accessor("distance", &QuadMotion::get_distance, nullptr)
      .field("_distance", &QuadMotion::_distance)
      .field("_fromX", &QuadMotion::_fromX)
      .field("_fromY", &QuadMotion::_fromY)
      .field("_toX", &QuadMotion::_toX)
      .field("_toY", &QuadMotion::_toY)
      .field("_controlX", &QuadMotion::_controlX)
      .field("_controlY", &QuadMotion::_controlY)
      .method("setMotion", &QuadMotion::setMotion, {true});
}

}  // namespace gx::tweens::motion
