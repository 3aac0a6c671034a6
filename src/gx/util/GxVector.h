#pragma once

#include <cmath>
#include <cstdint>
#include <numbers>

#include "gx/util/GxPoint.h"
#include "gx/util/GxPool.h"
#include "runtime/Object.h"
#include "runtime/Ref.h"

namespace gx::util {

// A two-dimensional vector with its own pool: taken with get, returned with
// put, like a point. Angles are measured from the positive x axis toward
// positive y (clockwise on screen). Degenerate geometry gives NaN rather than
// failing; isValid tells such results apart. Every coordinate write goes
// through set_x / set_y, x first unless an operation says otherwise.
class GxVector : public GxPoint {
  GX_CLASS(GxVector, GxPoint)
 public:
  static constexpr double EPSILON = 0.0000001;
  static constexpr double EPSILON_SQUARED = EPSILON * EPSILON;

  static GxPool<GxVector> _pool;
  // Scratch vectors, overwritten by dotProdWithNormalizing, ratio and
  // bounceWithFriction; never in the pool.
  static Ref<GxVector> _vector1;
  static Ref<GxVector> _vector2;
  static Ref<GxVector> _vector3;

  // A vector from the pool set to (x, y); the caller puts it back.
  static Ref<GxVector> get(double x = 0, double y = 0);
  // Back to the vector pool; a second put does nothing.
  void put() override;

  bool isZero() const { return std::abs(x) < EPSILON && std::abs(y) < EPSILON; }
  bool isNormalized() const { return std::abs(x * x + y * y - 1) < EPSILON_SQUARED; }
  bool isParallel(const Ref<GxVector>& v) const {
    return std::abs(x * v->y - y * v->x) < EPSILON_SQUARED;
  }
  bool isPerpendicular(const Ref<GxVector>& v) const {
    return std::abs(x * v->x + y * v->y) < EPSILON_SQUARED;
  }
  bool equals(const Ref<GxVector>& v) const {
    return std::abs(x - v->x) < EPSILON && std::abs(y - v->y) < EPSILON;
  }
  bool isValid() const { return std::isfinite(x) && std::isfinite(y); }

  double dotProduct(const Ref<GxVector>& v) const { return x * v->x + y * v->y; }
  double dotProdWithNormalizing(const Ref<GxVector>& v) const;
  double crossProductLength(const Ref<GxVector>& v) const { return x * v->y - y * v->x; }
  double perpProduct(const Ref<GxVector>& v) const { return get_lx() * v->x + get_ly() * v->y; }
  // Where along this vector's line, through a, the line through b with
  // direction v crosses it; NaN for parallel or near-zero directions.
  double ratio(const Ref<GxVector>& a, const Ref<GxVector>& b, const Ref<GxVector>& v);
  double radiansBetween(const Ref<GxVector>& v) const {
    return std::acos(dotProduct(v) / (get_length() * v->get_length()));
  }
  double degreesBetween(const Ref<GxVector>& v) const {
    return radiansBetween(v) * 180 / std::numbers::pi;
  }
  // Which side of the line from a to b this point lies on: 1, -1, or 0 on the
  // line (and for NaN coordinates).
  std::int32_t sign(const Ref<GxVector>& a, const Ref<GxVector>& b) const;
  double dist(const Ref<GxVector>& v) const { return std::sqrt(distSquared(v)); }
  double distSquared(const Ref<GxVector>& v) const {
    const double dx = v->x - x, dy = v->y - y;
    return dx * dx + dy * dy;
  }

  GxVector* scale(double k) {
    set_x(x * k);
    set_y(y * k);
    return this;
  }
  GxVector* negate() { return scale(-1); }
  GxVector* zero() {
    set_y(0);
    set_x(0);
    return this;
  }
  // A zero vector becomes (1, y): its tiny y survives.
  GxVector* normalize();
  GxVector* rotateByRadians(double rads) {
    const double s = std::sin(rads), c = std::cos(rads), x0 = x;
    set_x(x * c - y * s);
    set_y(y * c + x0 * s);
    return this;
  }
  GxVector* rotateByDegrees(double degs) { return rotateByRadians(degs * std::numbers::pi / 180); }
  GxVector* rotateWithTrig(double sine, double cosine) {
    const double x0 = x;
    set_x(cosine * x - sine * y);
    set_y(sine * x0 + cosine * y);
    return this;
  }
  // Rebuilt from the angle, so even a shorter vector may change in the last bits.
  GxVector* truncate(double max);
  GxVector* bounce(const Ref<GxVector>& normal, double bounceCoeff = 1) {
    const double d = (1 + bounceCoeff) * (x * normal->x + y * normal->y);
    set_x(x - d * normal->x);
    set_y(y - d * normal->y);
    return this;
  }
  // The normal is taken to be of unit length.
  GxVector* bounceWithFriction(const Ref<GxVector>& normal, double bounceCoeff = 1,
                               double friction = 0);

  // Into the target, or a new vector from the pool owned by the caller.
  Ref<GxVector> clone(Ref<GxVector> target = nullptr) const;
  Ref<GxVector> rightNormal(Ref<GxVector> target = nullptr) const;
  Ref<GxVector> leftNormal(Ref<GxVector> target = nullptr) const;
  Ref<GxVector> projectTo(const Ref<GxVector>& v, Ref<GxVector> target = nullptr) const;
  Ref<GxVector> projectToNormalized(const Ref<GxVector>& v, Ref<GxVector> target = nullptr) const;
  Ref<GxVector> findIntersection(const Ref<GxVector>& a, const Ref<GxVector>& b,
                                 const Ref<GxVector>& v, Ref<GxVector> target = nullptr);
  // The crossing of two segments, from a along this vector and from b along
  // v; a crossing at a segment's start does not count, one at its end does.
  Ref<GxVector> findIntersectionInBounds(const Ref<GxVector>& a, const Ref<GxVector>& b,
                                         const Ref<GxVector>& v, Ref<GxVector> target = nullptr);

  // New vectors from the pool, owned by the caller.
  Ref<GxVector> scaleNew(double k) const;
  // Puts v back when it is weak.
  Ref<GxVector> addNew(const Ref<GxVector>& v) const;
  Ref<GxVector> subtractNew(const Ref<GxVector>& v) const;
  Ref<GxVector> negateNew() const;

  double get_length() const { return std::sqrt(x * x + y * y); }
  // A zero vector keeps its length of 0.
  double set_length(double l);
  double get_lengthSquared() const { return x * x + y * y; }
  double get_dx() const { return isZero() ? 0 : x / get_length(); }
  double get_dy() const { return isZero() ? 0 : y / get_length(); }
  double get_radians() const;
  double set_radians(double rads);
  double get_degrees() const;
  double set_degrees(double degs);
  double get_rx() const { return -y; }
  double get_ry() const { return x; }
  double get_lx() const { return y; }
  double get_ly() const { return -x; }

  static void registerClass();
};

inline constinit GxPool<GxVector> GxVector::_pool{};

}  // namespace gx::util
