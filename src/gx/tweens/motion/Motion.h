#pragma once

#include <cstdint>
#include <vector>

#include "gx/GxObject.h"
#include "gx/tweens/GxTween.h"
#include "gx/util/GxPoint.h"

namespace gx::tweens::motion {

// A tween that moves a point, and an object bound to it, along a path; the
// eased `scale` is the parameter along the path. The bound object trails the
// point by one update and is placed exactly on the end when a run finishes.
class Motion : public GxTween {
  GX_CLASS(Motion, GxTween)
 public:
  void construct(Options options = nullptr) { GxTween::construct(std::move(options)); }

  // Makes the object immovable (and leaves it so). No object unbinds.
  Motion* setObject(GxObject* object);
  void postUpdate();
  void update() override;
  void destroy() override;

  static void registerClass();

  double x = 0;
  double y = 0;
  Ref<GxObject> _object;

 protected:
  // Shared by the path tweens.
  using Points = std::vector<Ref<util::GxPoint>>;
  // Index modulo the count, the remainder taking the index's sign: a
  // negative index that is not a multiple of the count gives no point.
  static Ref<util::GxPoint> pathPoint(const Points& points, std::int32_t index);
  // Cumulative lengths as shares of the total. A path of length 0 gets even
  // shares, so that its motion stays a number.
  static std::vector<double> sharesOf(const std::vector<double>& lengths, double total);
  // Where s lies between two shares; 0 on a segment of length 0.
  static double segmentShare(double s, double from, double to);
  static void putAll(Points& points);
};

}  // namespace gx::tweens::motion
