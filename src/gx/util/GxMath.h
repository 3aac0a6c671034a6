#pragma once

#include <cstdint>

#include "platform/Rectangle.h"
#include "runtime/Ref.h"

namespace gx {
class GxSprite;
}

namespace gx::util {

class GxPoint;
class GxRect;

// Small numeric helpers. int(v) below is the engine's truncation toward zero
// (gx::toInt).
class GxMath {
 public:
  GxMath() = delete;

  static constexpr double MIN_VALUE = 4.9406564584124654e-324;
  // These two are the literals the engine has always used, not the exact
  // values.
  static constexpr double MAX_VALUE = 1.79e+308;
  static constexpr double SQUARE_ROOT_OF_TWO = 1.41421356237;

  // Rounds half up to precision decimals, the multiplier built by repeated
  // multiplication (so 1.005 to 2 decimals is 1). A precision of 0 or less
  // rounds to a whole number.
  static double roundDecimal(double value, std::int32_t precision);
  // The maximum is applied last: bound(5, 10, 0) is 0.
  static double bound(double value, double min, double max) {
    double lower = min > value ? min : value;
    return lower > max ? max : lower;
  }
  static double lerp(double a, double b, double ratio) { return (b - a) * ratio + a; }
  // Both ends excluded.
  static bool inBounds(double value, double lower, double upper) {
    return value > lower && value < upper;
  }
  static bool isOdd(double n);
  static bool isEven(double n);
  static std::int32_t numericComparison(double a, double b) {
    if (b > a) return -1;
    if (a > b) return 1;
    return 0;
  }
  // All four edges included.
  static bool pointInCoordinates(double pointX, double pointY, double rectX, double rectY,
                                 double rectWidth, double rectHeight);
  static bool pointInGxRect(double pointX, double pointY, const GxRect* rect);
  static bool pointInRectangle(double pointX, double pointY, const platform::Rectangle& rect) {
    return pointX >= rect.x && pointX <= rect.right() && pointY >= rect.y &&
           pointY <= rect.bottom();
  }
  // A null rectangle gives true. The world position is floored to whole
  // pixels; otherwise the mouse's screen position is tested.
  static bool mouseInGxRect(bool useWorldCoords, const GxRect* rect);
  // value + amount, held to [min, max]; a sum equal to min gives min.
  static std::int32_t maxAdd(std::int32_t value, std::int32_t amount, std::int32_t max,
                             std::int32_t min = 0);
  // (|value| + |amount|) remainder |max|: signs are dropped, never wrapped
  // backwards. A maximum of 0 gives 0.
  static std::int32_t wrapValue(std::int32_t value, std::int32_t amount, std::int32_t max);
  static double dotProduct(double ax, double ay, double bx, double by) { return ax * bx + ay * by; }
  static double vectorLength(double dx, double dy);
  // Puts back weak points, first p, then q.
  static double getDistance(const Ref<GxPoint>& p, const Ref<GxPoint>& q);
  // Between the sprites' centres (position + origin), truncated.
  static std::int32_t distanceBetween(GxSprite* a, GxSprite* b);
  static bool isDistanceWithin(GxSprite* a, GxSprite* b, double distance,
                               bool includeEqual = false);
  static std::int32_t distanceToPoint(GxSprite* sprite, const Ref<GxPoint>& target);
  static bool isDistanceToPointWithin(GxSprite* sprite, const Ref<GxPoint>& target, double distance,
                                      bool includeEqual = false);
  // Compare the sprite's world centre with the pointer's screen position as
  // they are, without converting either.
  static std::int32_t distanceToMouse(GxSprite* sprite);
  static bool isDistanceToMouseWithin(GxSprite* sprite, double distance, bool includeEqual = false);
  // Digits after the point in the number's "%.15g" text (0 for 1e-07).
  static std::int32_t getDecimals(double n);
  static bool equal(double a, double b, double diff = 0.00001);
  // -1 below zero, else 1 (zero, negative zero and NaN included).
  static std::int32_t signOf(double f) { return f < 0 ? -1 : 1; }
  static bool sameSign(double a, double b) { return signOf(a) == signOf(b); }
};

}  // namespace gx::util
