/*
 * Moves x and y along a chain of straight segments. addPoint builds up the running length,
 * updatePath turns the lengths into shares of the whole between 0 and 1, and update finds the
 * segment whose shares enclose scale and interpolates inside it. The points must be added before
 * setMotion, which refreshes the shares and then starts the tween. _index remembers the current
 * segment between updates, and start resets it.
 */
#include "gx/tweens/motion/LinearPath.h"
#include "runtime/ClassBuilder.h"
#include "runtime/Error.h"
#include "runtime/Ref.h"

#include <algorithm>
#include <cmath>

namespace gx::tweens::motion {

LinearPath* LinearPath::addPoint(double x, double y) {
  if (_last) {
    const double dx = x - _last->x;
    const double dy = y - _last->y;
    distance += std::sqrt(dx * dx + dy * dy);
  }
  if (_pointD.size() <= points.size()) _pointD.resize(points.size() + 1);
  // Holds the length from the first point to this one. The points (0, 0), (30, 40), (30, 100) give
  // 0, 50, 110.
  _pointD[points.size()] = distance;
  _last = util::GxPoint::get(x, y);
  points.push_back(_last);
  return this;
}

Ref<util::GxPoint> LinearPath::getPoint(std::int32_t index) const {
  return pathPoint(points, index);
}

LinearPath* LinearPath::setMotion(double durationOrSpeed, bool useDuration) {
  updatePath();
  if (useDuration) {
    duration = durationOrSpeed;
    _speed = distance / durationOrSpeed;
  } else {
    duration = distance / durationOrSpeed;
    _speed = durationOrSpeed;
  }
  start();
  return this;
}

void LinearPath::updatePath() {
  if (points.size() < 2) throw Error("A LinearPath must have at least 2 points to operate.");
  // addPoint lengthens _pointD only, so unequal sizes mean that the shares are out of date.
  if (_pointD.size() == _pointT.size()) return;
  _pointT = sharesOf(_pointD, distance);
}

LinearPath* LinearPath::start() {
  _index = backward ? static_cast<std::int32_t>(points.size()) - 1 : 0;
  GxTween::start();
  return this;
}

void LinearPath::update() {
  Motion::update();
  const std::vector<double>& T = _pointT;
  // The shorter list sets the limit: a point added during a run has no share yet and is left out,
  // and an emptied path ends the update at the next line.
  const auto lastPoint = static_cast<std::int32_t>(std::min(T.size(), points.size())) - 1;
  if (lastPoint < 1) return;
  const double s = scale;
  std::int32_t i = std::clamp(_index, 0, lastPoint);
  double t;
  // The search only moves on from the last segment. If the ease dips back or overshoots, t leaves
  // the range 0 to 1 and the point runs past the segment's end in a straight line.
  if (!backward) {
    i = std::min(i, lastPoint - 1);
    while (i < lastPoint - 1 && s > T[i + 1]) ++i;
    t = segmentShare(s, T[i], T[i + 1]);
    _prevPoint = points[i];
    _nextPoint = points[i + 1];
  } else {
    // Backward, i is the end of the segment with the higher share, so it stays at 1 or more. With
    // shares 0.5 and 1 and s = 0.75, t is (0.75 - 1) / (0.5 - 1) = 0.5.
    i = std::max(i, 1);
    while (i > 1 && T[i - 1] > s) --i;
    t = segmentShare(s, T[i], T[i - 1]);
    _prevPoint = points[i];
    _nextPoint = points[i - 1];
  }
  _index = i;
  x = _prevPoint->x + (_nextPoint->x - _prevPoint->x) * t;
  y = _prevPoint->y + (_nextPoint->y - _prevPoint->y) * t;
  postUpdate();
}

void LinearPath::destroy() {
  Motion::destroy();
  putAll(points);
  for (auto* p : {&_last, &_prevPoint, &_nextPoint}) {
    if (*p) (*p)->put();
    *p = nullptr;
  }
}

void LinearPath::registerClass() {
  ClassBuilder<LinearPath>("gx.tweens.motion.LinearPath")
      .extends<Motion>()
      .constructor<Options>({nullptr})
      .field("distance", &LinearPath::distance)
      .field("points", &LinearPath::points)
      .field("_pointD", &LinearPath::_pointD)
      .field("_pointT", &LinearPath::_pointT)
      .field("_speed", &LinearPath::_speed)
      .field("_index", &LinearPath::_index)
      .field("_last", &LinearPath::_last)
      .field("_prevPoint", &LinearPath::_prevPoint)
      .field("_nextPoint", &LinearPath::_nextPoint)
      .method("addPoint", &LinearPath::addPoint, {0.0, 0.0})
      .method("getPoint", &LinearPath::getPoint, {0})
      .method("setMotion", &LinearPath::setMotion, {true})
      .method("updatePath", &LinearPath::updatePath);
}

}  // namespace gx::tweens::motion
