#pragma once

#include <vector>

#include "gx/tweens/motion/Motion.h"
#include "gx/util/GxPoint.h"

namespace gx::tweens::motion {

// Moves along a polyline; each segment gets a share of the run in proportion
// to its length. The points are pooled copies owned by the tween.
class LinearPath : public Motion {
  GX_CLASS(LinearPath, Motion)
 public:
  void construct(Options options = nullptr) { Motion::construct(std::move(options)); }

  LinearPath* addPoint(double x = 0, double y = 0);
  // Index modulo the point count; a negative index that is not a multiple of
  // the count gives no point. Throws on an empty path.
  Ref<util::GxPoint> getPoint(std::int32_t index = 0) const;
  // Throws when the path has fewer than two points.
  LinearPath* setMotion(double durationOrSpeed, bool useDuration = true);
  void updatePath();
  LinearPath* start() override;
  void update() override;
  void destroy() override;

  static void registerClass();

  double distance = 0;
  std::vector<Ref<util::GxPoint>> points;
  std::vector<double> _pointD{0};
  std::vector<double> _pointT{0};
  double _speed = 0;
  std::int32_t _index = 0;
  Ref<util::GxPoint> _last;
  Ref<util::GxPoint> _prevPoint;
  Ref<util::GxPoint> _nextPoint;
};

}  // namespace gx::tweens::motion
