/*
 * Steers sprites by turning a direction and a magnitude into x and y components. Each moveTowards
 * function finds an angle, may replace the speed with one derived from a time, and writes the
 * sprite's velocity. The accelerateTowards functions write acceleration and speed limits instead.
 * The direction is worked out once per call, so following a moving destination takes repeated
 * calls.
 */
#include "gx/util/GxVelocity.h"

#include <cmath>

#include "gx/GxGInput.h"
#include "gx/GxGTime.h"
#include "gx/GxSprite.h"
#include "gx/input/mouse/GxMouse.h"
#include "gx/util/GxAngle.h"
#include "runtime/Num.h"

namespace gx::util {

namespace {

double pivotX(const GxSprite* sprite) {
  return sprite->x + sprite->origin->x;
}
double pivotY(const GxSprite* sprite) {
  return sprite->y + sprite->origin->y;
}

// The speed that covers the distance, cut to whole pixels, in the time.
double speedForTime(double dx, double dy, std::int32_t maxTime) {
  // Both steps drop fractions: (300, 400) in 1500 ms is 500 / 1.5 = 333.3, hence 333. A rate below
  // one pixel per second becomes 0. Callers pass only times above 0, which keeps the divisor
  // positive.
  const std::int32_t distance = toInt(std::sqrt(dx * dx + dy * dy));
  return toInt(distance / (maxTime / 1000.0));
}

// Leaves the sprite's acceleration and maxVelocity as they were.
void setVelocity(GxSprite* source, double angle, double speed) {
  source->velocity->set_x(std::cos(angle) * speed);
  source->velocity->set_y(std::sin(angle) * speed);
}

void setAcceleration(GxSprite* source, double angle, double acceleration, double maxXSpeed,
                     double maxYSpeed) {
  // Clears earlier motion, so that the sprite starts from rest and does not drift off the new
  // direction. The limits below are per axis: with 30 and 40 a diagonal speed can reach 50.
  source->velocity->set(0, 0);
  source->acceleration->set_x(std::cos(angle) * acceleration);
  source->acceleration->set_y(std::sin(angle) * acceleration);
  source->maxVelocity->set_x(maxXSpeed);
  source->maxVelocity->set_y(maxYSpeed);
}

}  // namespace

// Supplies the current frame's step to the header's overload. With drag 200 and a step of 0.1, a
// velocity of 100 falls to 80, while one of 10 lies within the 20 to be removed and becomes 0.
double GxVelocity::computeVelocity(double velocity, double acceleration, double drag, double max) {
  return computeVelocity(velocity, acceleration, drag, max, GxG::elapsed);
}

void GxVelocity::moveTowardsObject(GxSprite* source, const GxSprite* dest, double speed,
                                   std::int32_t maxTime) {
  const double dx = pivotX(dest) - pivotX(source);
  const double dy = pivotY(dest) - pivotY(source);
  if (maxTime > 0) speed = speedForTime(dx, dy, maxTime);
  // When both pivots coincide, atan2(0, 0) gives 0: a given speed then moves the source to the
  // right, while a speed derived from a time is 0.
  setVelocity(source, std::atan2(dy, dx), speed);
}

void GxVelocity::moveTowardsPoint(GxSprite* source, const Ref<GxPoint>& target, double speed,
                                  std::int32_t maxTime) {
  const double angle = GxAngle::angleBetweenPoint(source, target);
  if (maxTime > 0) {
    speed = speedForTime(target->x - pivotX(source), target->y - pivotY(source), maxTime);
    target->putWeak();
  }
  setVelocity(source, angle, speed);
  target->putWeak();
}

// Without a mouse object the time is ignored and the given speed is used.
void GxVelocity::moveTowardsMouse(GxSprite* source, double speed, std::int32_t maxTime) {
  const double angle = GxAngle::angleBetweenMouse(source);
  // Measured in the world: the pivot is a world position, and so is the
  // mouse point (its screen position would be off by the camera's scroll).
  if (maxTime > 0 && GxG::mouse)
    speed = speedForTime(GxG::mouse->x - pivotX(source), GxG::mouse->y - pivotY(source), maxTime);
  setVelocity(source, angle, speed);
}

void GxVelocity::accelerateTowardsObject(GxSprite* source, const GxSprite* dest,
                                         double acceleration, double maxXSpeed, double maxYSpeed) {
  const double angle = std::atan2(pivotY(dest) - pivotY(source), pivotX(dest) - pivotX(source));
  setAcceleration(source, angle, acceleration, maxXSpeed, maxYSpeed);
}

void GxVelocity::accelerateTowardsPoint(GxSprite* source, const Ref<GxPoint>& target,
                                        double acceleration, double maxXSpeed, double maxYSpeed) {
  setAcceleration(source, GxAngle::angleBetweenPoint(source, target), acceleration, maxXSpeed,
                  maxYSpeed);
  // Comes after the angle has been read, since a point back in its pool may be reused with other
  // coordinates.
  target->putWeak();
}

void GxVelocity::accelerateTowardsMouse(GxSprite* source, double acceleration, double maxXSpeed,
                                        double maxYSpeed) {
  setAcceleration(source, GxAngle::angleBetweenMouse(source), acceleration, maxXSpeed, maxYSpeed);
}

// Takes degrees. An angle of 90 at speed 60 gives y = 60 and an x that is tiny but not exactly 0,
// because pi / 2 is rounded.
Ref<GxPoint> GxVelocity::velocityFromAngle(double angle, double speed) {
  const double radians = GxAngle::PI / 180 * angle;
  Ref<GxPoint> p = GxPoint::get();
  p->set_x(std::cos(radians) * speed);
  p->set_y(std::sin(radians) * speed);
  return p;
}

Ref<GxPoint> GxVelocity::velocityFromFacing(const GxSprite* sprite, double speed) {
  double angle = 0;
  switch (sprite->facing) {
    case GxObject::LEFT:
      angle = 180;
      break;
    case GxObject::UP:
      // Negative because y grows downwards.
      angle = -90;
      break;
    case GxObject::DOWN:
      angle = 90;
      break;
    // RIGHT needs no case, as its angle is the initial 0.
    default:
      break;
  }
  return velocityFromAngle(angle, speed);
}

}  // namespace gx::util
