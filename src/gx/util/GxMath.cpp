/*
 * Small numeric and geometric helpers: rounding, parity, bounded addition, rectangle tests and
 * distances among points, sprites and the mouse. Sprite distances are taken from position plus
 * origin, through one pair of local helpers. Methods that return a distance for sprites convert it
 * to an integer, while the matching yes-or-no tests compare unrounded squares. Point arguments are
 * read first and then released with putWeak(), so a caller should not count on a weak point
 * afterwards.
 */
#include "gx/util/GxMath.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "gx/GxGInput.h"
#include "gx/GxSprite.h"
#include "gx/input/mouse/GxMouse.h"
#include "gx/util/GxPoint.h"
#include "gx/util/GxRect.h"
#include "runtime/Num.h"

namespace gx::util {

// Shifts the wanted digits left of the point, rounds, and shifts back: 1.256 at precision 2
// becomes 126.1, floors to 126 and returns 1.26. Halves go upward, so -2.5 at precision 0 gives
// -2.
double GxMath::roundDecimal(double value, std::int32_t precision) {
  double mult = 1.0;
  for (std::int32_t i = 0; i < precision; ++i) mult *= 10;
  // Within the 32-bit range the floor is already the integer the value would
  // be cut to; beyond it the floor is kept instead of wrapping, so large
  // values and NaN survive.
  return std::floor(value * mult + 0.5) / mult;
}

// Testing the lowest bit also suits negative numbers: -3 & 1 is 1, whereas -3 % 2 would be -1.
bool GxMath::isOdd(double n) {
  return (toInt(n) & 1) != 0;
}

bool GxMath::isEven(double n) {
  return (toInt(n) & 1) == 0;
}

// All four edges count as inside: a rectangle at x 10 with width 5 accepts both 10 and 15. A
// negative width or height matches nothing.
bool GxMath::pointInCoordinates(double pointX, double pointY, double rectX, double rectY,
                                double rectWidth, double rectHeight) {
  return pointX >= rectX && pointX <= rectX + rectWidth && pointY >= rectY &&
         pointY <= rectY + rectHeight;
}

bool GxMath::pointInGxRect(double pointX, double pointY, const GxRect* rect) {
  return pointInCoordinates(pointX, pointY, rect->x, rect->y, rect->width, rect->height);
}

std::int32_t GxMath::maxAdd(std::int32_t value, std::int32_t amount, std::int32_t max,
                            std::int32_t min) {
  // Summed in 64 bits so that two large 32-bit values cannot overflow before the limits apply. The
  // upper limit is tested first and wins if min exceeds max.
  std::int64_t sum = static_cast<std::int64_t>(value) + amount;
  if (sum > max) return max;
  if (sum <= min) return min;
  return static_cast<std::int32_t>(sum);
}

// Signs are dropped from all three arguments, and the result lies in 0..|max|-1: value -3, amount
// 5, max 6 gives 8 % 6 = 2. A max of 0 returns early because the remainder would divide by zero.
std::int32_t GxMath::wrapValue(std::int32_t value, std::int32_t amount, std::int32_t max) {
  std::int64_t m = std::llabs(static_cast<std::int64_t>(max));
  if (m == 0) return 0;
  std::int64_t sum =
      std::llabs(static_cast<std::int64_t>(value)) + std::llabs(static_cast<std::int64_t>(amount));
  return static_cast<std::int32_t>(sum % m);
}

double GxMath::vectorLength(double dx, double dy) {
  return std::sqrt(dx * dx + dy * dy);
}

double GxMath::getDistance(const Ref<GxPoint>& p, const Ref<GxPoint>& q) {
  double dx = p->x - q->x;
  // Both differences are taken before the points are released, since a released point may no
  // longer hold its values.
  double dy = p->y - q->y;
  p->putWeak();
  q->putWeak();
  return std::sqrt(dx * dx + dy * dy);
}

namespace {

// Squared distance compared without a root; strictly inside unless
// includeEqual.
bool within(double dx, double dy, double distance, bool includeEqual) {
  double sq = dx * dx + dy * dy;
  // For offsets 3 and 4 with distance 5, both sides are 25: true with includeEqual, false without.
  return includeEqual ? distance * distance >= sq : distance * distance > sq;
}

double centreX(const GxSprite* s) {
  return s->x + s->origin->x;
}
double centreY(const GxSprite* s) {
  return s->y + s->origin->y;
}

}  // namespace

bool GxMath::mouseInGxRect(bool useWorldCoords, const GxRect* rect) {
  // No rectangle means no restriction, so the mouse counts as inside.
  if (!rect) return true;
  const input::mouse::GxMouse& mouse = *GxG::mouse;
  if (useWorldCoords)
    return pointInGxRect(toInt(std::floor(mouse.x)), toInt(std::floor(mouse.y)), rect);
  return pointInGxRect(mouse.screenX, mouse.screenY, rect);
}

// The fraction is lost in the integer result; for a threshold, isDistanceWithin compares the exact
// values.
std::int32_t GxMath::distanceBetween(GxSprite* a, GxSprite* b) {
  return toInt(vectorLength(centreX(a) - centreX(b), centreY(a) - centreY(b)));
}

bool GxMath::isDistanceWithin(GxSprite* a, GxSprite* b, double distance, bool includeEqual) {
  return within(centreX(a) - centreX(b), centreY(a) - centreY(b), distance, includeEqual);
}

std::int32_t GxMath::distanceToPoint(GxSprite* sprite, const Ref<GxPoint>& target) {
  double dx = centreX(sprite) - target->x;
  double dy = centreY(sprite) - target->y;
  target->putWeak();
  return toInt(vectorLength(dx, dy));
}

bool GxMath::isDistanceToPointWithin(GxSprite* sprite, const Ref<GxPoint>& target, double distance,
                                     bool includeEqual) {
  double dx = centreX(sprite) - target->x;
  double dy = centreY(sprite) - target->y;
  target->putWeak();
  return within(dx, dy, distance, includeEqual);
}

std::int32_t GxMath::distanceToMouse(GxSprite* sprite) {
  const input::mouse::GxMouse& mouse = *GxG::mouse;
  return toInt(vectorLength(centreX(sprite) - mouse.screenX, centreY(sprite) - mouse.screenY));
}

bool GxMath::isDistanceToMouseWithin(GxSprite* sprite, double distance, bool includeEqual) {
  const input::mouse::GxMouse& mouse = *GxG::mouse;
  return within(centreX(sprite) - mouse.screenX, centreY(sprite) - mouse.screenY, distance,
                includeEqual);
}

// Counts the characters after the point in the number's text: "12.345" has its dot at index 2 and
// length 6, giving 3. Text without a dot gives 0.
std::int32_t GxMath::getDecimals(double n) {
  std::string text = formatFloat(n);
  std::size_t dot = text.find('.');
  if (dot == std::string::npos) return 0;
  std::size_t next = text.find('.', dot + 1);
  std::size_t end = next == std::string::npos ? text.size() : next;
  return static_cast<std::int32_t>(end - dot - 1);
}

// The tolerance is inclusive, so a diff of 0 demands exact equality; NaN on either side gives
// false.
bool GxMath::equal(double a, double b, double diff) {
  return std::abs(a - b) <= diff;
}

}  // namespace gx::util
