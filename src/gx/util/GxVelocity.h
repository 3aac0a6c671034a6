#pragma once

#include <cstdint>

#include "gx/util/GxPoint.h"
#include "runtime/Ref.h"

namespace gx {
class GxSprite;
}

namespace gx::util {

// Motion helpers. Speeds are pixels per second, times milliseconds; a
// sprite's pivot is its position plus its origin.
class GxVelocity {
 public:
  GxVelocity() = delete;

  // One step of a velocity over GxG::elapsed: acceleration, or drag while
  // there is no acceleration (drag stops the motion but never reverses it),
  // then the limit max (0: none).
  static double computeVelocity(double velocity, double acceleration, double drag, double max);
  // The same over a given step, inline for the per-frame motion update.
  static double computeVelocity(double velocity, double acceleration, double drag, double max,
                                double elapsed) {
    if (acceleration != 0) {
      velocity += acceleration * elapsed;
    } else if (drag != 0) {
      const double d = drag * elapsed;
      if (velocity - d > 0)
        velocity -= d;
      else if (velocity + d < 0)
        velocity += d;
      else
        return 0;
    }
    if (velocity != 0 && max != 0) {
      if (velocity > max)
        velocity = max;
      else if (velocity < -max)
        velocity = -max;
    }
    return velocity;
  }

  // Sets the source's velocity along the line from its pivot to the
  // destination's. With a time above 0 the speed is instead the whole-pixel
  // distance over that time, cut to a whole number.
  static void moveTowardsObject(GxSprite* source, const GxSprite* dest, double speed = 60,
                                std::int32_t maxTime = 0);
  // Towards a point; puts a weak target back.
  static void moveTowardsPoint(GxSprite* source, const Ref<GxPoint>& target, double speed = 60,
                               std::int32_t maxTime = 0);
  // Towards the pointer, aimed on screen; the distance for a time is measured
  // to the pointer's world position.
  static void moveTowardsMouse(GxSprite* source, double speed = 60, std::int32_t maxTime = 0);
  // Stops the source and sets its acceleration towards the destination and
  // its velocity limits.
  static void accelerateTowardsObject(GxSprite* source, const GxSprite* dest, double acceleration,
                                      double maxXSpeed, double maxYSpeed);
  // Towards a point; puts a weak target back.
  static void accelerateTowardsPoint(GxSprite* source, const Ref<GxPoint>& target,
                                     double acceleration, double maxXSpeed, double maxYSpeed);
  static void accelerateTowardsMouse(GxSprite* source, double acceleration, double maxXSpeed,
                                     double maxYSpeed);
  // A new pooled point owned by the caller; 90 degrees points down.
  static Ref<GxPoint> velocityFromAngle(double angle, double speed);
  // Along the sprite's facing when it is exactly LEFT, RIGHT, UP or DOWN,
  // else to the right.
  static Ref<GxPoint> velocityFromFacing(const GxSprite* sprite, double speed);
};

}  // namespace gx::util
