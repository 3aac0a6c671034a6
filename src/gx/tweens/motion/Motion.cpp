/*
 * Supplies what the path tweens have in common: the current point x, y, the object that is carried
 * along, and helpers for point lists and length shares. update advances the tween and then places
 * the object at the x, y left by the previous step. A subclass calls it first, computes the new x,
 * y from scale, and calls postUpdate when the object must be there at once.
 */
#include "gx/tweens/motion/Motion.h"
#include "runtime/ClassBuilder.h"
#include "runtime/Error.h"
#include "runtime/Ref.h"

namespace gx::tweens::motion {

Motion* Motion::setObject(GxObject* object) {
  _object = object;
  if (object) object->set_immovable(true);
  return this;
}

void Motion::postUpdate() {
  if (_object) _object->setPosition(x, y);
}

void Motion::update() {
  GxTween::update();
  postUpdate();
}

void Motion::destroy() {
  GxTween::destroy();
  _object = nullptr;
}

Ref<util::GxPoint> Motion::pathPoint(const Points& points, std::int32_t index) {
  if (points.empty()) throw Error("No points have been added to the path yet.");
  // Signed 64-bit on purpose: taking the remainder with the unsigned size would turn a negative
  // index into a huge positive one.
  const auto n = static_cast<std::int64_t>(points.size());
  const std::int64_t i = index % n;
  return i < 0 ? nullptr : points[static_cast<size_t>(i)];
}

std::vector<double> Motion::sharesOf(const std::vector<double>& lengths, double total) {
  std::vector<double> shares(lengths.size());
  // Converted before subtracting, so an empty list gives -1 and not a wrapped size.
  const double last = static_cast<double>(lengths.size()) - 1;
  // Lengths 0, 30, 120 with total 120 become 0, 0.25, 1. Three lengths with total 0 become 0, 0.5,
  // 1.
  for (size_t i = 0; i < lengths.size(); ++i)
    shares[i] = total != 0 ? lengths[i] / total : (last > 0 ? static_cast<double>(i) / last : 0);
  return shares;
}

double Motion::segmentShare(double s, double from, double to) {
  return to == from ? 0 : (s - from) / (to - from);
}

void Motion::putAll(Points& points) {
  for (auto& p : points)
    if (p) p->put();
  points.clear();
}

void Motion::registerClass() {
  ClassBuilder<Motion>("gx.tweens.motion.Motion")
      .extends<GxTween>()
      .constructor<Options>({nullptr})
      .field("x", &Motion::x)
      .field("y", &Motion::y)
      .field("_object", &Motion::_object)
      .method("setObject", &Motion::setObject)
      .method("postUpdate", &Motion::postUpdate);
}

}  // namespace gx::tweens::motion
