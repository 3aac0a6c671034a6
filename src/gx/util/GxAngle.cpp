/*
 * Measures angles between points, sprites and the mouse, turns points about a pivot and converts
 * between polar and cartesian coordinates. getAngle counts from straight up, the atan2-based
 * methods from the right; with y growing downwards both grow clockwise. sinCosGenerator fills two
 * shared tables that last until its next call or resetStatics.
 */
#include "gx/util/GxAngle.h"

#include <cmath>

#include "gx/GxGInput.h"
#include "gx/GxObject.h"
#include "gx/GxSprite.h"
#include "gx/input/mouse/GxMouse.h"

namespace gx::util {

namespace {

// A parabola through the sine's zeros and peaks, corrected towards the curve;
// for radians in -pi..pi.
double fastSine(double radians) {
  // At pi/6 the parabola gives about 0.556, and the correction below brings it to 0.5.
  const double s = radians < 0 ? 1.27323954 * radians + 0.405284735 * radians * radians
                               : 1.27323954 * radians - 0.405284735 * radians * radians;
  return 0.225 * (s * (s < 0 ? -s : s) - s) + s;
}

double pivotX(const GxSprite* sprite) {
  return sprite->x + sprite->origin->x;
}
double pivotY(const GxSprite* sprite) {
  return sprite->y + sprite->origin->y;
}

Ref<GxPoint> store(Ref<GxPoint> point, double x, double y) {
  // A point passed in is overwritten and returned.
  if (!point) point = GxPoint::get();
  point->set_x(x);
  point->set_y(y);
  return point;
}

}  // namespace

Ref<GxPoint> GxAngle::rotatePoint(double x, double y, double pivotX, double pivotY, double angle,
                                  Ref<GxPoint> point) {
  // Negated, so 90 degrees turns (1,0) about (0,0) into (0,-1); the loops then wrap it into
  // fastSine's range.
  double radians = -(PI / 180 * angle);
  while (radians < -PI) radians = PI * 2 + radians;
  while (radians > PI) radians = radians - PI * 2;
  const double sine = fastSine(radians);
  // Cosine is the sine a quarter turn further on; this can pass only the upper end, so one wrap is
  // enough.
  double c = radians + PI * 0.5;
  if (c > PI) c = c - PI * 2;
  const double cosine = fastSine(c);
  const double dx = x - pivotX;
  const double dy = y - pivotY;
  // The y row is the rotation matching the x row; turning the other way
  // about it would also mirror the point about the pivot's horizontal line.
  return store(std::move(point), pivotX + cosine * dx - sine * dy,
               pivotY + sine * dx + cosine * dy);
}

double GxAngle::getAngle(const Ref<GxPoint>& point1, const Ref<GxPoint>& point2) {
  const double dx = point2->x - point1->x;
  const double dy = point2->y - point1->y;
  double result = 0;
  // Coinciding points give 0 and skip the 0/0 below.
  if (dx != 0 || dy != 0) {
    const double c1 = PI * 0.25;
    const double c2 = c1 * 3;
    const double ay = dy < 0 ? -dy : dy;
    double a;
    // The ratio falls from 1 to -1 across a quadrant and stands in for the arctangent: dx 2, dy 1
    // gives 30 degrees, where atan2 gives about 26.6.
    if (dx >= 0)
      a = c1 - c1 * ((dx - ay) / (dx + ay));
    else
      a = c2 - c1 * ((dx + ay) / (ay - dx));
    if (dy < 0) a = -a;
    const double degrees = get_TO_DEG() * a;
    // Moves zero from right to up within -180..180: 0 becomes 90, and 180 becomes -90.
    result = degrees > 90 ? degrees - 270 : degrees + 90;
  }
  point1->putWeak();
  point2->putWeak();
  return result;
}

void GxAngle::resetStatics() {
  cosTable.clear();
  sinTable.clear();
}

void GxAngle::sinCosGenerator(std::int32_t length, double sinAmplitude, double cosAmplitude,
                              double frequency) {
  double s = sinAmplitude;
  double c = cosAmplitude;
  // The table spans pi times frequency, so a frequency of 2 covers one full period.
  const double step = PI * frequency / length;
  cosTable.clear();
  sinTable.clear();
  for (std::int32_t i = 0; i < length; ++i) {
    c = c - s * step;
    // Uses the c just updated; with the old one the amplitude would grow at each step.
    s = s + c * step;
    cosTable.push_back(c);
    sinTable.push_back(s);
  }
}

double GxAngle::angleBetween(const GxSprite* spriteA, const GxSprite* spriteB, bool asDegrees) {
  const double a = std::atan2(pivotY(spriteB) - pivotY(spriteA), pivotX(spriteB) - pivotX(spriteA));
  return asDegrees ? get_TO_DEG() * a : a;
}

double GxAngle::angleBetweenPoint(const GxSprite* sprite, const Ref<GxPoint>& target,
                                  bool asDegrees) {
  const double a = std::atan2(target->y - pivotY(sprite), target->x - pivotX(sprite));
  return asDegrees ? get_TO_DEG() * a : a;
}

double GxAngle::angleBetweenMouse(GxObject* object, bool asDegrees) {
  if (!object || !GxG::mouse) return 0;
  Ref<GxPoint> p = object->getScreenXY();
  const double a = std::atan2(GxG::mouse->screenY - p->y, GxG::mouse->screenX - p->x);
  p->put();
  return asDegrees ? get_TO_DEG() * a : a;
}

Ref<GxPoint> GxAngle::getCartesianCoords(double radius, double angle, Ref<GxPoint> point) {
  const double radians = angle * PI / 180;
  return store(std::move(point), std::cos(radians) * radius, std::sin(radians) * radius);
}

Ref<GxPoint> GxAngle::getPolarCoords(double x, double y, Ref<GxPoint> point) {
  // The result's x is the radius and its y the angle in degrees: (0,10) gives (10,90).
  return store(std::move(point), std::sqrt(x * x + y * y), std::atan2(y, x) * 180 / PI);
}

}  // namespace gx::util
