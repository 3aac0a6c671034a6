/*
 * Computes two-dimensional vector geometry on pooled vectors. Methods that return GxVector* change
 * the receiver, while those returning a Ref fill the given target or take a vector from the pool.
 * Both intersection methods rest on ratio, and truncate reaches its result through set_length,
 * which rebuilds the coordinates from the angle. Three class-wide scratch vectors carry
 * intermediate results, so one of them passed in as an argument can be overwritten before it is
 * read.
 */
#include "gx/util/GxVector.h"
#include "runtime/ClassBuilder.h"
#include "runtime/Make.h"
#include "runtime/Num.h"
#include "runtime/Ref.h"

#include <algorithm>
#include <limits>

namespace gx::util {

namespace {
// Marks a result that does not exist. NaN compares unequal even to itself, so callers test it with
// std::isnan, not ==.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
}

Ref<GxVector> GxVector::_vector1 = make<GxVector>();
Ref<GxVector> GxVector::_vector2 = make<GxVector>();
Ref<GxVector> GxVector::_vector3 = make<GxVector>();

Ref<GxVector> GxVector::get(double x, double y) {
  Ref<GxVector> v = _pool.get();
  v->set(x, y);
  // Cleared on the way out, since put ignores a vector whose flag is still set.
  v->_inPool = false;
  return v;
}

void GxVector::put() {
  // A vector listed twice could be handed to two callers of get, each writing over the other's
  // coordinates.
  if (_inPool) return;
  _inPool = true;
  _pool.putUnsafe(this);
}

// Normalizes a copy in _vector1, so v keeps its length. For (3, 4) and v = (0, 5) the copy becomes
// (0, 1) and the result is 4. A near-zero v counts as pointing along positive x.
double GxVector::dotProdWithNormalizing(const Ref<GxVector>& v) const {
  GxVector* n = _vector1.get();
  n->set(v->x, v->y);
  n->normalize();
  return x * n->x + y * n->y;
}

// Solves a + t * this = b + s * v for t by taking perpendicular products with v, which removes s.
// With a = (0, 0), this = (10, 0), b = (4, -5) and v = (0, 10), w is (4, -5) and t = -40 / -100 =
// 0.4.
double GxVector::ratio(const Ref<GxVector>& a, const Ref<GxVector>& b, const Ref<GxVector>& v) {
  if (isParallel(v)) return kNaN;
  // Needed besides the parallel test: a tiny direction paired with a very long one can still give
  // a product above that test's limit.
  if (get_lengthSquared() < EPSILON_SQUARED || v->get_lengthSquared() < EPSILON_SQUARED)
    return kNaN;
  GxVector* w = _vector1.get();
  w->set(b->x, b->y);
  w->subtractPoint(a);
  return w->perpProduct(v) / perpProduct(v);
}

std::int32_t GxVector::sign(const Ref<GxVector>& a, const Ref<GxVector>& b) const {
  const double s = (a->x - x) * (b->y - y) - (a->y - y) * (b->x - x);
  if (s == 0) return 0;
  // s / |s| is 1 or -1; adding 0.5 and flooring turns 1.5 into 1 and -0.5 into -1. With a = (0, 0)
  // and b = (10, 0), the point (0, 5) gives s = 50 and so 1.
  return toInt(std::floor(s / std::abs(s) + 0.5));
}

GxVector* GxVector::normalize() {
  if (isZero()) {
    set_x(1);
    return this;
  }
  // Taken once before either write, because get_length reads the coordinates being changed.
  const double inv = 1 / get_length();
  set_x(x * inv);
  set_y(y * inv);
  return this;
}

GxVector* GxVector::truncate(double max) {
  const double len = get_length();
  // The NaN tests are needed because std::min(max, len) would return max when len is NaN. A
  // negative max is the smaller value and so turns the vector around.
  set_length(std::isnan(max) || std::isnan(len) ? kNaN : std::min(max, len));
  return this;
}

// Splits the vector into a part along the surface (p1) and a part along the normal (p2), then
// reverses p2. Friction is the share of p1 that is kept, so 0 removes the slide. With (3, 4),
// normal (0, -1), bounce 0.5 and friction 0.9, p1 is (3, 0), p2 is (0, 4) and the result is (2.7,
// -2).
GxVector* GxVector::bounceWithFriction(const Ref<GxVector>& normal, double bounceCoeff,
                                       double friction) {
  Ref<GxVector> p1 = projectToNormalized(normal->rightNormal(_vector3), _vector1);
  Ref<GxVector> p2 = projectToNormalized(normal, _vector2);
  set_x(-p2->x * bounceCoeff + p1->x * friction);
  set_y(-p2->y * bounceCoeff + p1->y * friction);
  return this;
}

Ref<GxVector> GxVector::clone(Ref<GxVector> target) const {
  if (!target) target = get();
  target->set(x, y);
  return target;
}

Ref<GxVector> GxVector::rightNormal(Ref<GxVector> target) const {
  if (!target) target = get();
  target->set(-y, x);
  return target;
}

Ref<GxVector> GxVector::leftNormal(Ref<GxVector> target) const {
  if (!target) target = get();
  target->set(y, -x);
  return target;
}

// Dividing by the squared length lets v have any length: (3, 4) onto (10, 0) gives 30 * 10 / 100 =
// 3, so (3, 0). A v of exactly (0, 0) divides 0 by 0 and yields NaN coordinates.
Ref<GxVector> GxVector::projectTo(const Ref<GxVector>& v, Ref<GxVector> target) const {
  const double dp = x * v->x + y * v->y;
  const double lsq = v->x * v->x + v->y * v->y;
  if (!target) target = get();
  target->set(dp * v->x / lsq, dp * v->y / lsq);
  return target;
}

// Leaves out the division, so v must have unit length; (3, 4) onto (10, 0) would give (300, 0).
Ref<GxVector> GxVector::projectToNormalized(const Ref<GxVector>& v, Ref<GxVector> target) const {
  const double dp = x * v->x + y * v->y;
  if (!target) target = get();
  target->set(dp * v->x, dp * v->y);
  return target;
}

// Treats both directions as endless lines: t may be negative or above 1, which puts the crossing
// outside the stretch from a to a + this.
Ref<GxVector> GxVector::findIntersection(const Ref<GxVector>& a, const Ref<GxVector>& b,
                                         const Ref<GxVector>& v, Ref<GxVector> target) {
  const double t = ratio(a, b, v);
  if (!target) target = get();
  if (std::isnan(t))
    target->set(kNaN, kNaN);
  else
    target->set(a->x + t * x, a->y + t * y);
  return target;
}

Ref<GxVector> GxVector::findIntersectionInBounds(const Ref<GxVector>& a, const Ref<GxVector>& b,
                                                 const Ref<GxVector>& v, Ref<GxVector> target) {
  if (!target) target = get();
  const double t1 = ratio(a, b, v);
  // The same crossing measured along v, with the roles of the two lines swapped. For a = (0, 0),
  // this = (10, 0), b = (4, -5) and v = (0, 10), t1 is 0.4 and t2 is 0.5, so the target becomes
  // (4, 0). With b = (4, 0), t2 is 0 and the target becomes NaN.
  const double t2 = v->ratio(b, a, Ref<GxVector>(this));
  if (!std::isnan(t1) && !std::isnan(t2) && t1 > 0 && t1 <= 1 && t2 > 0 && t2 <= 1)
    target->set(a->x + t1 * x, a->y + t1 * y);
  else
    target->set(kNaN, kNaN);
  return target;
}

// Like the three methods below, works on a pooled clone, so the receiver keeps its coordinates.
Ref<GxVector> GxVector::scaleNew(double k) const {
  Ref<GxVector> v = clone();
  v->scale(k);
  return v;
}

Ref<GxVector> GxVector::addNew(const Ref<GxVector>& v) const {
  Ref<GxVector> r = clone();
  r->addPoint(v);
  return r;
}

Ref<GxVector> GxVector::subtractNew(const Ref<GxVector>& v) const {
  Ref<GxVector> r = clone();
  r->subtractPoint(v);
  return r;
}

Ref<GxVector> GxVector::negateNew() const {
  Ref<GxVector> v = clone();
  v->negate();
  return v;
}

double GxVector::set_length(double l) {
  if (isZero()) return l;
  // Read before set_x changes the direction. A negative length points the vector the opposite way.
  const double a = get_radians();
  set_x(l * std::cos(a));
  set_y(l * std::sin(a));
  return l;
}

double GxVector::get_radians() const {
  return isZero() ? 0 : std::atan2(y, x);
}

double GxVector::set_radians(double rads) {
  // Must be read before set_x, or the y coordinate would be scaled by a length that is already
  // altered.
  const double len = get_length();
  set_x(len * std::cos(rads));
  set_y(len * std::sin(rads));
  return rads;
}

double GxVector::get_degrees() const {
  return isZero() ? 0 : std::atan2(y, x) * 180 / std::numbers::pi;
}

double GxVector::set_degrees(double degs) {
  set_radians(degs * std::numbers::pi / 180);
  return degs;
}

// Publishes the members to the runtime by name. The values in braces repeat the default arguments
// of the header and must change together with them; nullptr in an accessor's last place means that
// no setter is given.
void GxVector::registerClass() {
  ClassBuilder<GxVector>("gx.util.GxVector")
      .extends<GxPoint>()
      .constructor<double, double>({0.0, 0.0})
      .accessor("length", &GxVector::get_length, &GxVector::set_length)
      .accessor("lengthSquared", &GxVector::get_lengthSquared, nullptr)
      .accessor("dx", &GxVector::get_dx, nullptr)
      .accessor("dy", &GxVector::get_dy, nullptr)
      .accessor("radians", &GxVector::get_radians, &GxVector::set_radians)
      .accessor("degrees", &GxVector::get_degrees, &GxVector::set_degrees)
      .accessor("rx", &GxVector::get_rx, nullptr)
      .accessor("ry", &GxVector::get_ry, nullptr)
      .accessor("lx", &GxVector::get_lx, nullptr)
      .accessor("ly", &GxVector::get_ly, nullptr)
      .method("isZero", &GxVector::isZero)
      .method("isNormalized", &GxVector::isNormalized)
      .method("isParallel", &GxVector::isParallel)
      .method("isPerpendicular", &GxVector::isPerpendicular)
      .method("equals", &GxVector::equals)
      .method("isValid", &GxVector::isValid)
      .method("dotProduct", &GxVector::dotProduct)
      .method("dotProdWithNormalizing", &GxVector::dotProdWithNormalizing)
      .method("crossProductLength", &GxVector::crossProductLength)
      .method("perpProduct", &GxVector::perpProduct)
      .method("ratio", &GxVector::ratio)
      .method("radiansBetween", &GxVector::radiansBetween)
      .method("degreesBetween", &GxVector::degreesBetween)
      .method("sign", &GxVector::sign)
      .method("dist", &GxVector::dist)
      .method("distSquared", &GxVector::distSquared)
      .method("scale", &GxVector::scale)
      .method("negate", &GxVector::negate)
      .method("zero", &GxVector::zero)
      .method("normalize", &GxVector::normalize)
      .method("rotateByRadians", &GxVector::rotateByRadians)
      .method("rotateByDegrees", &GxVector::rotateByDegrees)
      .method("rotateWithTrig", &GxVector::rotateWithTrig)
      .method("truncate", &GxVector::truncate)
      .method("bounce", &GxVector::bounce, {1.0})
      .method("bounceWithFriction", &GxVector::bounceWithFriction, {1.0, 0.0})
      .method("clone", &GxVector::clone, {nullptr})
      .method("rightNormal", &GxVector::rightNormal, {nullptr})
      .method("leftNormal", &GxVector::leftNormal, {nullptr})
      .method("projectTo", &GxVector::projectTo, {nullptr})
      .method("projectToNormalized", &GxVector::projectToNormalized, {nullptr})
      .method("findIntersection", &GxVector::findIntersection, {nullptr})
      .method("findIntersectionInBounds", &GxVector::findIntersectionInBounds, {nullptr})
      .method("scaleNew", &GxVector::scaleNew)
      .method("addNew", &GxVector::addNew)
      .method("subtractNew", &GxVector::subtractNew)
      .method("negateNew", &GxVector::negateNew)
      .method("put", &GxVector::put);
}

}  // namespace gx::util
