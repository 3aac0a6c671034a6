/*
 * Moves x and y along joined quadratic curves, neighbours sharing an end point. addPoint only
 * collects points and marks the curve data as stale; updatePath measures each curve and turns the
 * running lengths into shares between 0 and 1. setMotion calls it before start, because start and
 * update depend on _numSegs and _curveT. update then finds the curve whose shares enclose scale
 * and evaluates it at the matching local position.
 */
#include "gx/tweens/motion/QuadPath.h"

#include <algorithm>

#include "gx/tweens/motion/QuadMotion.h"
#include "runtime/ClassBuilder.h"
#include "runtime/Error.h"
#include "runtime/Ref.h"

namespace gx::tweens::motion {

QuadPath* QuadPath::addPoint(double x, double y) {
  _updateCurve = true;
  _points.push_back(util::GxPoint::get(x, y));
  return this;
}

Ref<util::GxPoint> QuadPath::getPoint(std::int32_t index) const {
  return pathPoint(_points, index);
}

QuadPath* QuadPath::setMotion(double durationOrSpeed, bool useDuration) {
  // Comes first, since it sets _distance and throws on an unusable point count before the timing
  // changes.
  updatePath();
  if (useDuration) {
    duration = durationOrSpeed;
    _speed = _distance / durationOrSpeed;
  } else {
    duration = _distance / durationOrSpeed;
    _speed = durationOrSpeed;
  }
  start();
  return this;
}

double QuadPath::getCurveLength(util::GxPoint* start, util::GxPoint* control,
                                util::GxPoint* end) const {
  return QuadMotion::curveLength(start->x, start->y, control->x, control->y, end->x, end->y);
}

void QuadPath::updatePath() {
  if (_points.size() % 2 == 0 || _points.size() < 3)
    throw Error(
        "A QuadPath must have at least 3 points to operate and number of points must be a odd.");
  // Only addPoint raises this flag here, so moving an existing point does not trigger a new
  // measurement.
  if (!_updateCurve) return;
  _distance = 0;
  _updateCurve = false;
  // Each curve after the first adds two points: 3 points make 1 curve and 5 make 2.
  _numSegs = static_cast<std::int32_t>((_points.size() - 1) / 2);
  _curveD.assign(_numSegs, 0);
  // Has one entry more than there are curves, with a leading 0, so that curve j lies between
  // entries j and j + 1. Lengths 30 and 90 give 0, 30, 120 and the shares 0, 0.25, 1.
  std::vector<double> ends(_numSegs + 1, 0);
  for (std::int32_t j = 0; j < _numSegs; ++j) {
    _curveD[j] =
        getCurveLength(_points[2 * j].get(), _points[2 * j + 1].get(), _points[2 * j + 2].get());
    _distance += _curveD[j];
    ends[j + 1] = _distance;
  }
  _curveT = sharesOf(ends, _distance);
  _curveT.back() = 1;
}

QuadPath* QuadPath::start() {
  // Uses the _numSegs of the last updatePath; a backward run begins on the last curve.
  _index = backward ? _numSegs - 1 : 0;
  GxTween::start();
  return this;
}

void QuadPath::update() {
  Motion::update();
  // The empty case is tested apart because size() - 1 would wrap around on an unsigned 0.
  const auto available = static_cast<std::int32_t>(_points.empty() ? 0 : (_points.size() - 1) / 2);
  const std::int32_t segs = std::min(_numSegs, available);
  // Without a whole curve, or with too few shares for the curves, x and y stay as they are.
  if (segs < 1 || static_cast<std::int32_t>(_curveT.size()) < segs + 1) return;
  const std::vector<double>& T = _curveT;
  const double s = scale;
  std::int32_t i = std::clamp(_index, 0, segs - 1);
  double t;
  // The search goes one way from the stored curve. With shares 0, 0.25, 1 and s = 0.4375 it stops
  // at i = 1, where t = 0.1875 / 0.75 = 0.25.
  if (!backward) {
    while (i < segs - 1 && s > T[i + 1]) ++i;
    t = segmentShare(s, T[i], T[i + 1]);
    _a = _points[2 * i];
    _c = _points[2 * i + 2];
  } else {
    while (i > 0 && T[i] > s) --i;
    // Both the shares and the end points are swapped, so t still grows from 0 to 1 while s falls.
    t = segmentShare(s, T[i + 1], T[i]);
    _a = _points[2 * i + 2];
    _c = _points[2 * i];
  }
  _b = _points[2 * i + 1];
  _index = i;
  const double u = 1 - t;
  x = _a->x * u * u + 2 * _b->x * u * t + _c->x * t * t;
  y = _a->y * u * u + 2 * _b->y * u * t + _c->y * t * t;
  // Places the object on the new point in every update, after Motion::update has placed it on the
  // old one.
  postUpdate();
}

void QuadPath::destroy() {
  Motion::destroy();
  putAll(_points);
  for (auto* p : {&_a, &_b, &_c}) {
    if (*p) (*p)->put();
    *p = nullptr;
  }
}

void QuadPath::registerClass() {
  ClassBuilder<QuadPath>("gx.tweens.motion.QuadPath")
      .extends<Motion>()
      .constructor<Options>({nullptr})
      .field("_points", &QuadPath::_points)
      .field("_distance", &QuadPath::_distance)
      .field("_speed", &QuadPath::_speed)
      .field("_index", &QuadPath::_index)
      .field("_numSegs", &QuadPath::_numSegs)
      .field("_updateCurve", &QuadPath::_updateCurve)
      .field("_curveT", &QuadPath::_curveT)
      .field("_curveD", &QuadPath::_curveD)
      .field("_a", &QuadPath::_a)
      .field("_b", &QuadPath::_b)
      .field("_c", &QuadPath::_c)
      .method("addPoint", &QuadPath::addPoint, {0.0, 0.0})
      .method("getPoint", &QuadPath::getPoint, {0})
      .method("setMotion", &QuadPath::setMotion, {true})
      .method("updatePath", &QuadPath::updatePath)
      .method("getCurveLength", &QuadPath::getCurveLength);
}

}  // namespace gx::tweens::motion
