/*
 * Moves a point once round a circle. setMotion() fixes the start angle, signed sweep and duration
 * and places the point; update() then derives the angle from `scale` and the position from the
 * angle.
 */
#include "gx/tweens/motion/CircularMotion.h"
#include "runtime/ClassBuilder.h"

#include <cmath>
#include <numbers>

namespace gx::tweens::motion {

namespace {
constexpr double PI = std::numbers::pi;
}

CircularMotion* CircularMotion::setMotion(double centerX, double centerY, double radius,
                                          double angle, bool clockwise, double durationOrSpeed,
                                          bool useDuration) {
  _centerX = centerX;
  _centerY = centerY;
  _radius = radius;
  // The negative divisor converts to radians and flips the direction: 90 becomes -pi/2, whose sine
  // of -1 puts y one radius above the centre.
  _angleStart = this->angle = angle * PI / -180;
  _angleFinish = clockwise ? PI * 2 : -PI * 2;
  // Given a speed, radius 50 at 100 units a second takes about 3.14 seconds.
  duration = useDuration ? durationOrSpeed : PI * 2 * radius / durationOrSpeed;
  placeOnCircle();
  start();
  return this;
}

void CircularMotion::placeOnCircle() {
  x = std::cos(angle) * _radius + _centerX;
  y = std::sin(angle) * _radius + _centerY;
}

void CircularMotion::update() {
  Motion::update();
  // A backward run starts at the same point, a full turn on, and goes round the other way.
  angle = _angleStart + _angleFinish * scale;
  placeOnCircle();
  // Comes after placeOnCircle(), so x and y already hold the last position.
  if (finished) postUpdate();
}

double CircularMotion::get_circumference() const {
  return PI * 2 * _radius;
}

void CircularMotion::registerClass() {
  // The circumference has no setter, so it is read-only by name.
  ClassBuilder<CircularMotion>("gx.tweens.motion.CircularMotion")
      .extends<Motion>()
      .constructor<Options>({nullptr})
      .field("angle", &CircularMotion::angle)
      .accessor("circumference", &CircularMotion::get_circumference, nullptr)
      .field("_centerX", &CircularMotion::_centerX)
      .field("_centerY", &CircularMotion::_centerY)
      .field("_radius", &CircularMotion::_radius)
      .field("_angleStart", &CircularMotion::_angleStart)
      .field("_angleFinish", &CircularMotion::_angleFinish)
      .method("setMotion", &CircularMotion::setMotion, {true});
}

}  // namespace gx::tweens::motion
