#pragma once

#include <vector>

#include "gx/tweens/motion/Motion.h"
#include "gx/util/GxPoint.h"

namespace gx::tweens::motion {

// Moves along a chain of quadratic curves: start, control, end, then a
// control and an end for each further curve. Each curve gets a share of the
// run in proportion to its length. The points are pooled copies owned by the
// tween.
class QuadPath : public Motion {
  GX_CLASS(QuadPath, Motion)
 public:
  void construct(Options options = nullptr) { Motion::construct(std::move(options)); }

  QuadPath* addPoint(double x = 0, double y = 0);
  Ref<util::GxPoint> getPoint(std::int32_t index = 0) const;
  // Throws unless the path has an odd number of points, at least 3.
  QuadPath* setMotion(double durationOrSpeed, bool useDuration = true);
  void updatePath();
  QuadPath* start() override;
  void update() override;
  void destroy() override;
  double getCurveLength(util::GxPoint* start, util::GxPoint* control, util::GxPoint* end) const;

  static void registerClass();

  std::vector<Ref<util::GxPoint>> _points;
  double _distance = 0;
  double _speed = 0;
  std::int32_t _index = 0;
  std::int32_t _numSegs = 0;
  bool _updateCurve = true;
  std::vector<double> _curveT;
  std::vector<double> _curveD;
  Ref<util::GxPoint> _a;
  Ref<util::GxPoint> _b;
  Ref<util::GxPoint> _c;
};

}  // namespace gx::tweens::motion
