#pragma once

#include <cstdint>
#include <vector>

#include "gx/util/GxPoint.h"
#include "runtime/Ref.h"

namespace gx {
class GxObject;
class GxSprite;
}  // namespace gx

namespace gx::util {

// Angle helpers. Screen coordinates: y grows downward, so the atan2-based
// angles (radians in -pi..pi, or degrees) grow clockwise from the positive x
// axis. A sprite's centre is its position plus its origin.
class GxAngle {
 public:
  GxAngle() = delete;

  static constexpr double PI = 3.141592653589793;

  // Rotates (x, y) about the pivot with a fast sine and cosine (off by up to
  // about 1e-3 between the quarter turns); a positive angle in degrees turns
  // the point counter-clockwise on screen. Angle 0 gives the point itself.
  // Without a target, a new pooled point owned by the caller.
  static Ref<GxPoint> rotatePoint(double x, double y, double pivotX, double pivotY, double angle,
                                  Ref<GxPoint> point = nullptr);
  // A fast approximate bearing from point1 to point2 in degrees, from
  // straight up, clockwise: up 0, right 90, down 180, left -90. Exact at
  // multiples of 45 degrees, off by up to about 4 between them. Puts weak
  // points back.
  static double getAngle(const Ref<GxPoint>& point1, const Ref<GxPoint>& point2);
  // Replaces cosTable and sinTable with length entries each, made by an
  // incremental rotation.
  static void sinCosGenerator(std::int32_t length, double sinAmplitude = 1.0,
                              double cosAmplitude = 1.0, double frequency = 1.0);
  // Empties the tables, as at program start.
  static void resetStatics();
  // Above 180 gives -180, below -180 gives 180: the opposite limit, not the
  // angle reduced by 360.
  static double wrapAngle(double angle) {
    if (angle > 180) return -180;
    if (angle < -180) return 180;
    return angle;
  }
  // The maximum is tested first.
  static double angleLimit(double angle, double min, double max) {
    if (angle > max) return max;
    if (angle < min) return min;
    return angle;
  }
  static double asDegrees(double radians) { return get_TO_DEG() * radians; }
  static double asRadians(double degrees) { return get_TO_RAD() * degrees; }
  // From the centre of spriteA to the centre of spriteB.
  static double angleBetween(const GxSprite* spriteA, const GxSprite* spriteB,
                             bool asDegrees = false);
  // From the sprite's centre to the target; the target is not put back.
  static double angleBetweenPoint(const GxSprite* sprite, const Ref<GxPoint>& target,
                                  bool asDegrees = false);
  // From the object's screen position to the pointer's; 0 for a null object
  // or before there is a mouse.
  static double angleBetweenMouse(GxObject* object, bool asDegrees = false);
  // From polar (radius, angle in degrees) to (x, y). Without a target, a new
  // pooled point owned by the caller.
  static Ref<GxPoint> getCartesianCoords(double radius, double angle, Ref<GxPoint> point = nullptr);
  // The result's x is the radius, its y the angle in degrees.
  static Ref<GxPoint> getPolarCoords(double x, double y, Ref<GxPoint> point = nullptr);
  static double get_TO_DEG() { return 180 / PI; }
  static double get_TO_RAD() { return PI / 180; }

  static inline std::vector<double> cosTable;
  static inline std::vector<double> sinTable;
};

}  // namespace gx::util
