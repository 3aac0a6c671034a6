/*
 * Describes a finished swipe by its two end points and two tick counts, from which distance,
 * direction and duration are worked out on request. Direction comes from bearing(), which
 * get_angle() and toString() share. With a point missing, distance and angle are 0.
 */
#include "gx/input/GxSwipe.h"

#include <cmath>
#include <numbers>

#include "gx/GxGGame.h"
#include "gx/GxGame.h"
#include "gx/util/GxStringUtil.h"
#include "gx/util/LabelValuePair.h"
#include "runtime/ClassBuilder.h"

namespace gx::input {

void GxSwipe::construct(std::int32_t id, const Ref<util::GxPoint>& start,
                        const Ref<util::GxPoint>& end, double startTimeInTicks) {
  ID = id;
  startPosition = start;
  endPosition = end;
  _startTimeInTicks = startTimeInTicks;
  // The end time is the moment of construction, so the object has to be made when the swipe ends.
  // Without a game it is 0.
  _endTimeInTicks = GxG::game ? static_cast<double>(GxG::game->ticks) : 0;
}

double GxSwipe::get_distance() const {
  if (!startPosition || !endPosition) return 0;
  const double dx = startPosition->x - endPosition->x;
  const double dy = startPosition->y - endPosition->y;
  return std::sqrt(dx * dx + dy * dy);
}

double GxSwipe::bearing(const util::GxPoint& start, const util::GxPoint& end) {
  const double x = end.x - start.x;
  const double y = end.y - start.y;
  // Also keeps 0 / 0 out of the ratio below, whose divisor is zero only when x and y both are.
  if (x == 0 && y == 0) return 0;
  // The linear ratio stands in for the arctangent within each quadrant.
  const double c1 = std::numbers::pi * 0.25;
  const double c2 = 3 * c1;
  const double ay = std::fabs(y);
  double a = x >= 0 ? c1 - c1 * ((x - ay) / (x + ay)) : c2 - c1 * ((x + ay) / (ay - x));
  if (y < 0) a = -a;
  const double degrees = a * (180 / std::numbers::pi);
  // Turns the scale so that negative y gives 0, positive x 90, positive y 180 and negative x -90.
  // For x 2 and y 1, 45 - 45 * (1 / 3) is 30, and the result is 120.
  return degrees > 90 ? degrees - 270 : degrees + 90;
}

double GxSwipe::get_angle() {
  if (!startPosition || !endPosition) return 0;
  const double degrees = bearing(*startPosition, *endPosition);
  // putWeak() comes only after bearing() has read the points. toString() calls bearing() directly,
  // so printing a swipe does not put them.
  startPosition->putWeak();
  endPosition->putWeak();
  return degrees;
}

double GxSwipe::get_duration() const {
  return _endTimeInTicks - _startTimeInTicks;
}

std::string GxSwipe::toString() const {
  using util::LabelValuePair;
  const double angle = startPosition && endPosition ? bearing(*startPosition, *endPosition) : 0;
  return util::GxStringUtil::getDebugString({
      LabelValuePair::weak("ID", ID),
      LabelValuePair::weak("start", Dynamic(startPosition)),
      LabelValuePair::weak("end", Dynamic(endPosition)),
      LabelValuePair::weak("distance", get_distance()),
      LabelValuePair::weak("angle", angle),
      LabelValuePair::weak("duration", get_duration() / 1000),
  });
}

void GxSwipe::registerClass() {
  ClassBuilder<GxSwipe>("gx.input.GxSwipe")
      .constructor<std::int32_t, Ref<util::GxPoint>, Ref<util::GxPoint>, double>(
          {0, nullptr, nullptr, 0.0})
      .field("ID", &GxSwipe::ID)
      .field("startPosition", &GxSwipe::startPosition)
      .field("endPosition", &GxSwipe::endPosition)
      .accessor("distance", &GxSwipe::get_distance, nullptr)
      .accessor("angle", &GxSwipe::get_angle, nullptr)
      .accessor("duration", &GxSwipe::get_duration, nullptr)
      .field("_startTimeInTicks", &GxSwipe::_startTimeInTicks)
      .field("_endTimeInTicks", &GxSwipe::_endTimeInTicks)
      .method("toString", &GxSwipe::toString);
}

}  // namespace gx::input
