/*
 * Checks the arithmetic of GxVector with values that can be worked out by hand, many of them from
 * the 3-4-5 triangle. Calls that change a vector are read back from that same vector, while the
 * calls ending in New must leave it as it was. Lines that do not meet are reported as a vector of
 * NaN coordinates, which isValid() tells apart from a real hit. The pool test works on the static
 * vector pool and therefore empties it before and after.
 */
#include "gx/util/GxVector.h"
#include "runtime/Dynamic.h"
#include "runtime/Error.h"
#include "runtime/Make.h"
#include "runtime/Ref.h"
#include "runtime/Registry.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using gx::Ref;
using gx::util::GxPoint;
using gx::util::GxVector;

Ref<GxVector> vec(double x, double y) {
  return gx::make<GxVector>(x, y);
}

// A macro keeps the caller's line in the failure message. It evaluates v twice, so an expression
// that builds a vector is run once per coordinate. NaN never passes, which is why the tests for it
// use isnan.
#define EXPECT_VEC(v, ex, ey)     \
  do {                            \
    EXPECT_DOUBLE_EQ((v)->x, ex); \
    EXPECT_DOUBLE_EQ((v)->y, ey); \
  } while (0)

TEST(GxVectorTest, Constants) {
  // The limit is one particular double just below 1e-14; the two checks together rule out the
  // rounded literal.
  EXPECT_EQ(GxVector::EPSILON_SQUARED, 9.999999999999998e-15);
  EXPECT_NE(GxVector::EPSILON_SQUARED, 1e-14);
}

TEST(GxVectorTest, DerivedProperties) {
  auto v = vec(3, 4);
  EXPECT_EQ(v->get_length(), 5);
  EXPECT_EQ(v->get_lengthSquared(), 25);
  EXPECT_DOUBLE_EQ(v->get_dx(), 0.6);
  EXPECT_DOUBLE_EQ(v->get_dy(), 0.8);
  EXPECT_EQ(v->get_radians(), 0.9272952180016122);
  EXPECT_EQ(v->get_degrees(), 53.13010235415598);
  // The right normal is (-y, x) and the left normal (y, -x), so rx is -4 and ly is -3.
  EXPECT_EQ(v->get_rx(), -4);
  EXPECT_EQ(v->get_ly(), -3);
  auto z = vec(0, 0);
  EXPECT_EQ(z->get_dx(), 0);
  EXPECT_EQ(z->get_radians(), 0);
  EXPECT_EQ(z->get_degrees(), 0);
}

TEST(GxVectorTest, Normalize) {
  struct Case {
    double x, y, ex, ey;
  };
  // A vector counts as zero when its squared length is under EPSILON_SQUARED. For the last row
  // that is 2 × (5e-8)² = 5e-15, so x is set to 1 and y is left alone.
  const Case cases[] = {
      {3, 4, 0.6, 0.8},
      {0, 0, 1, 0},
      {0.00000005, 0.00000005, 1, 0.00000005},  // a zero vector's y survives
  };
  for (const Case& c : cases) {
    auto v = vec(c.x, c.y);
    EXPECT_EQ(v->normalize(), v.get());
    EXPECT_VEC(v, c.ex, c.ey);
  }
  EXPECT_FALSE(vec(0.0000001, 0)->isZero());
  EXPECT_TRUE(vec(0.6, 0.8)->isNormalized());
}

TEST(GxVectorTest, LengthAndAngleWrites) {
  auto t = vec(3, 4);
  // Scaling the length from 5 to 2 multiplies both coordinates by 0.4.
  t->truncate(2);
  EXPECT_VEC(t, 1.2, 1.6);
  t = vec(3, 4);
  t->truncate(10);
  EXPECT_DOUBLE_EQ(t->get_length(), 5);
  EXPECT_NEAR(t->x, 3, 1e-15);
  t = vec(3, 4);
  t->truncate(std::nan(""));
  EXPECT_TRUE(std::isnan(t->x) && std::isnan(t->y));

  auto z = vec(0, 0);
  // A zero vector has no direction to stretch: the setter returns the 4 it was given, but the
  // vector stays at (0, 0), and turning it changes nothing either.
  EXPECT_EQ(z->set_length(4), 4);
  z->set_radians(1);
  EXPECT_EQ(z->x, 0);
  EXPECT_EQ(z->y, 0);

  auto d = vec(3, 4);
  EXPECT_EQ(d->set_degrees(90), 90);
  // The turn keeps the length of 5, and the cosine of 90 degrees in doubles is about 6.12e-17, so
  // x ends near 3.06e-16 instead of at 0.
  EXPECT_NEAR(d->x, 3.06e-16, 1e-17);
  EXPECT_DOUBLE_EQ(d->y, 5);

  auto r = vec(1, 0);
  r->rotateByDegrees(90);
  EXPECT_NEAR(r->x, 6.12e-17, 1e-18);
  EXPECT_DOUBLE_EQ(r->y, 1);
  r = vec(2, 1);
  r->rotateWithTrig(1, 0);  // sine first: a quarter turn
  // x = 2 × 0 - 1 × 1 and y = 2 × 1 + 1 × 0.
  EXPECT_VEC(r, -1, 2);
}

TEST(GxVectorTest, Bounces) {
  auto b = vec(1, -1);
  b->bounce(vec(0, 1));
  EXPECT_VEC(b, 1, 1);

  auto f = vec(3, -4);
  // The part along the normal is turned round and scaled by the second argument, the part along
  // the surface by the third. The defaults keep the 4 and drop the 3; with 0.5 and 0.2 they become
  // 2 and 0.6.
  f->bounceWithFriction(vec(0, 1));
  EXPECT_VEC(f, 0, 4);
  f = vec(3, -4);
  f->bounceWithFriction(vec(0, 1), 0.5, 0.2);
  EXPECT_VEC(f, 0.6, 2);
}

TEST(GxVectorTest, Intersections) {
  // This = (1, 0) through a = (0, 0); v = (0, 1) through b = (2, -1).
  auto a = vec(0, 0);
  auto v = vec(0, 1);
  EXPECT_EQ(vec(1, 0)->ratio(a, vec(2, -1), v), 2);
  auto hit = vec(1, 0)->findIntersection(a, vec(2, -1), v);
  EXPECT_VEC(hit, 2, 0);

  auto target = vec(9, 9);
  // The hit is written into the given target, and that same object is returned.
  EXPECT_EQ(vec(4, 0)->findIntersectionInBounds(a, vec(2, -1), v, target), target);
  EXPECT_VEC(target, 2, 0);  // t1 = 0.5, t2 = 1: the end of a segment counts
  auto atStart = vec(4, 0)->findIntersectionInBounds(a, vec(2, 0), v);
  EXPECT_TRUE(std::isnan(atStart->x) && std::isnan(atStart->y));  // t2 = 0 does not
  EXPECT_FALSE(atStart->isValid());

  struct Degenerate {
    Ref<GxVector> self, dir;
  };
  // In the last two rows one vector is shorter than 1e-7 and counts as zero, so it gives no line
  // to meet.
  const Degenerate cases[] = {
      {vec(1, 0), vec(2, 0)},          // parallel
      {vec(1e-8, 0), vec(0, 1)},       // this too short
      {vec(1, 0), vec(0, 0.00000005)}  // v too short
  };
  for (const Degenerate& c : cases) {
    EXPECT_TRUE(std::isnan(c.self->ratio(a, vec(2, -1), c.dir)));
    EXPECT_FALSE(c.self->findIntersection(a, vec(2, -1), c.dir)->isValid());
    EXPECT_FALSE(c.self->findIntersectionInBounds(a, vec(2, -1), c.dir)->isValid());
  }
}

TEST(GxVectorTest, ProductsAndSides) {
  auto o = vec(0, 0);
  EXPECT_EQ(o->sign(vec(1, 0), vec(0, 1)), 1);
  // Swapping the two points flips the sign, and points in line with this one give 0. NaN is
  // neither above nor below zero, so it gives 0 as well.
  EXPECT_EQ(o->sign(vec(0, 1), vec(1, 0)), -1);
  EXPECT_EQ(o->sign(vec(1, 1), vec(2, 2)), 0);
  EXPECT_EQ(vec(std::nan(""), 0)->sign(vec(1, 0), vec(0, 1)), 0);

  auto x = vec(1, 0);
  auto y = vec(0, 1);
  EXPECT_EQ(x->radiansBetween(y), 1.5707963267948966);
  EXPECT_DOUBLE_EQ(x->degreesBetween(y), 90);
  EXPECT_TRUE(std::isnan(x->radiansBetween(vec(0, 0))));
  EXPECT_EQ(vec(3, 4)->perpProduct(vec(1, 2)), 4 * 1 - 3 * 2);
  // The same product as above with the opposite sign: 2 against -2.
  EXPECT_EQ(vec(3, 4)->crossProductLength(vec(1, 2)), 3 * 2 - 4 * 1);
  // The other vector is normalized first, (0, 10) to (0, 1), so the result is 5 and not 50.
  EXPECT_DOUBLE_EQ(vec(2, 5)->dotProdWithNormalizing(vec(0, 10)), 5);
  EXPECT_EQ(vec(1, 1)->dist(vec(4, 5)), 5);
  EXPECT_TRUE(x->isPerpendicular(y));
  EXPECT_TRUE(x->isParallel(vec(-3, 0)));
  EXPECT_VEC(vec(3, 4)->projectTo(vec(2, 0)), 3, 0);
  EXPECT_VEC(vec(3, 4)->rightNormal(), -4, 3);
  EXPECT_VEC(vec(3, 4)->leftNormal(), 4, -3);
}

TEST(GxVectorTest, PoolAndNewVectors) {
  GxVector::_pool.clear();
  auto v = GxVector::get(1, 2);
  EXPECT_FALSE(v->_inPool);
  v->put();
  // The second put must do nothing; with the vector in the pool twice, two later callers would be
  // given the same object.
  v->put();
  EXPECT_EQ(GxVector::_pool.get_length(), 1);
  auto again = GxVector::get(3, 4);
  // The pooled object itself comes back with new coordinates, so v and again are now one vector.
  EXPECT_EQ(again, v);
  EXPECT_VEC(again, 3, 4);
  EXPECT_FALSE(again->_inPool);

  // addNew puts a weak argument back, into the vector pool.
  auto weak = GxVector::get(10, 20);
  weak->_weak = true;
  auto sum = again->addNew(weak);
  EXPECT_VEC(sum, 13, 24);
  EXPECT_TRUE(weak->_inPool);
  EXPECT_EQ(GxVector::_pool.get_length(), 1);
  auto diff = again->subtractNew(vec(1, 1));
  EXPECT_VEC(diff, 2, 3);
  EXPECT_VEC(again->scaleNew(2), 6, 8);
  EXPECT_VEC(again->negateNew(), -3, -4);
  EXPECT_VEC(again, 3, 4);

  auto z = vec(5, 6);
  z->zero();
  EXPECT_VEC(z, 0, 0);
  GxVector::_pool.clear();
}

TEST(GxVectorTest, ReachableByName) {
  gx::Dynamic v =
      gx::Registry::instance().create("gx.util.GxVector", std::vector<gx::Dynamic>{3, 4});
  EXPECT_EQ(v.get("length").toFloat(), 5);
  // Goes through the length setter: doubling the length from 5 to 10 takes x from 3 to 6.
  v.set("length", 10);
  EXPECT_DOUBLE_EQ(v.get("x").toFloat(), 6);
  // This property has no setter, and writing to it throws instead of being ignored.
  EXPECT_THROW(v.set("lengthSquared", 1), gx::Error);
  EXPECT_TRUE(gx::classOf<GxPoint>()->isInstance(v.asObject()));
}

}  // namespace
