#pragma once

#include <cstdint>
#include <string>

#include "gx/util/GxPoint.h"
#include "runtime/Object.h"
#include "runtime/Ref.h"

namespace gx::input {

// One pointer gesture of the current step, appended to GxG::swipes when a
// button held over a step is released. Positions are screen pixels of the
// default camera, times are the game's ticks (ms). The start point is the
// button's own just-pressed point (it moves at the button's next press); the
// end point belongs to the swipe. Properties are computed on each read.
class GxSwipe : public Object {
  GX_CLASS(GxSwipe, Object)
 public:
  // The end time is the game's ticks now.
  void construct(std::int32_t id = 0, const Ref<util::GxPoint>& startPosition = nullptr,
                 const Ref<util::GxPoint>& endPosition = nullptr, double startTimeInTicks = 0);

  double get_distance() const;
  // Bearing from start to end in degrees, clockwise from straight up (right
  // 90, down 180, left -90), by a fast approximation that is exact at every
  // multiple of 45 degrees and within about 4.1 degrees between them. Weak
  // points given to the swipe go back to their pool.
  double get_angle();
  double get_duration() const;
  // The duration in seconds.
  std::string toString() const override;

  static void registerClass();

  // The approximate bearing of get_angle, without touching the pool.
  static double bearing(const util::GxPoint& start, const util::GxPoint& end);

  // The id of the button that made it (GxMouseButton::LEFT for the mouse).
  std::int32_t ID = 0;
  Ref<util::GxPoint> startPosition;
  Ref<util::GxPoint> endPosition;
  double _startTimeInTicks = 0;
  double _endTimeInTicks = 0;
};

}  // namespace gx::input
