/*
 * Checks the angle helpers against fixed numbers, which also record conventions that differ
 * between the functions. getAngle gives a fast, approximate bearing in degrees with 0 straight up,
 * while angleBetween and angleBetweenPoint measure from the positive x axis, in radians unless
 * degrees are asked for. rotatePoint works with a fast sine, so its results carry a small error.
 * Points come from a pool, which is why some tests look at whether weak points went back. The sine
 * and cosine tables are static and keep their last generated contents between calls.
 */
#include "gx/util/GxAngle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "gx/GxSprite.h"
#include "gx/util/GxPoint.h"

namespace {

using gx::Ref;
using gx::util::GxAngle;
using gx::util::GxPoint;

TEST(GxAngleTest, FastBearingFromStraightUpClockwise) {
  struct Case {
    double x, y, expected, tolerance;
  };
  // Multiples of 45 degrees come out right to within rounding, and directions between them are
  // linear estimates: (2, 1) fits 90 + 45 - 45 × (2 - 1) / (2 + 1) = 120, while the true bearing
  // is about 116.57. The wrap lies straight down, where (0, 1) gives 180 but a point slightly to
  // the left gives about -179.91.
  const std::vector<Case> cases = {
      {1, 0, 90, 1e-12},
      {0, 1, 180, 1e-12},
      {0, -1, 0, 1e-12},
      {-1, 0, -90, 1e-12},
      {1, 1, 135, 1e-12},
      {-1, 1, -135, 1e-12},
      {-1, -1, -45, 1e-12},
      {1, -1, 45, 1e-12},
      {2, 1, 120, 1e-12},
      {1, 2, 150, 1e-12},
      {3, -4, 38.57142857142857, 1e-12},
      {-0.001, 1, -179.91, 0.01},
      {0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "to (" << c.x << ", " << c.y << ")");
    EXPECT_NEAR(GxAngle::getAngle(GxPoint::get(0, 0), GxPoint::get(c.x, c.y)), c.expected,
                c.tolerance);
  }
}

// Equal points give 0, but that result must still release both weak arguments; an early exit that
// skipped the put would leave them out of the pool.
TEST(GxAngleTest, GetAnglePutsWeakPointsBackEvenForEqualPoints) {
  Ref<GxPoint> a = GxPoint::weak(3, 3);
  Ref<GxPoint> b = GxPoint::weak(3, 3);
  EXPECT_EQ(GxAngle::getAngle(a, b), 0);
  EXPECT_TRUE(a->_inPool);
  EXPECT_TRUE(b->_inPool);
}

TEST(GxAngleTest, RotatePointTurnsAboutThePivotWithoutMirroring) {
  // The fast sine peaks at 0.9999999895868142 rather than 1.
  constexpr double peak = 0.9999999895868142;
  struct Case {
    double x, y, px, py, angle, ex, ey;
  };
  // A positive angle turns counterclockwise with y pointing down: (1, 0) by 90 goes to (0, -peak).
  // With a factor of peak, an offset of 3 comes back short by about 3.1e-8, which the tolerance of
  // 1e-7 absorbs.
  const std::vector<Case> cases = {
      {1, 0, 0, 0, 0, peak, 0},   {5, 5, 2, 2, 0, 5, 5},     {5, 5, 2, 2, 720, 5, 5},
      {1, 0, 0, 0, 90, 0, -peak}, {0, 1, 0, 0, 90, peak, 0}, {3, 2, 2, 2, 180, 1, 2},
      {2, 3, 2, 2, -90, 1, 2},    {3, 2, 2, 2, 360, 3, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "(" << c.x << ", " << c.y << ") by " << c.angle);
    Ref<GxPoint> p = GxAngle::rotatePoint(c.x, c.y, c.px, c.py, c.angle);
    EXPECT_NEAR(p->x, c.ex, 1e-7);
    EXPECT_NEAR(p->y, c.ey, 1e-7);
    p->put();
  }
  // Into a given target; the fast sine of 45 degrees is 0.7078124955670947.
  Ref<GxPoint> target = GxPoint::get();
  EXPECT_EQ(GxAngle::rotatePoint(1, 0, 0, 0, -45, target), target);
  EXPECT_NEAR(target->x, 0.7078124955670947, 1e-7);
  EXPECT_DOUBLE_EQ(target->y, 0.7078124955670947);
}

TEST(GxAngleTest, SinCosGeneratorReplacesBothTables) {
  GxAngle::sinCosGenerator(4);
  // The values are a running recurrence with step pi / 4, both starting at 1: the cosine is 1 - 1
  // × 0.7854 = 0.2146, then the sine uses that new cosine, 1 + 0.2146 × 0.7854 = 1.1685. They can
  // therefore exceed 1.
  const std::vector<double> cosines = {0.21460183660255172, -0.7031735287332967,
                                       -1.1871961094494152, -0.9388964434919018};
  const std::vector<double> sines = {1.1685478883293634, 0.6162766903125293, -0.3161449536416374,
                                     -1.0535524959805733};
  ASSERT_EQ(GxAngle::cosTable.size(), 4u);
  ASSERT_EQ(GxAngle::sinTable.size(), 4u);
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_DOUBLE_EQ(GxAngle::cosTable[i], cosines[i]);
    EXPECT_DOUBLE_EQ(GxAngle::sinTable[i], sines[i]);
  }
  // Length 0 must clear the four old entries, and it leaves the static tables empty for whatever
  // runs next.
  GxAngle::sinCosGenerator(0);
  EXPECT_TRUE(GxAngle::cosTable.empty());
  EXPECT_TRUE(GxAngle::sinTable.empty());
}

TEST(GxAngleTest, ClampsAndConversions) {
  // An angle out of range jumps to the opposite limit and is not reduced modulo 360: 190 becomes
  // -180, not -170.
  EXPECT_EQ(GxAngle::wrapAngle(190), -180);
  EXPECT_EQ(GxAngle::wrapAngle(-190), 180);
  EXPECT_EQ(GxAngle::wrapAngle(180), 180);
  // With the minimum 20 above the maximum 5, the maximum wins.
  EXPECT_EQ(GxAngle::angleLimit(10, 20, 5), 5);
  EXPECT_EQ(GxAngle::angleLimit(10, 0, 20), 10);
  EXPECT_DOUBLE_EQ(GxAngle::get_TO_DEG(), 57.29577951308232);
  EXPECT_DOUBLE_EQ(GxAngle::get_TO_RAD(), 0.017453292519943295);
  EXPECT_DOUBLE_EQ(GxAngle::asDegrees(GxAngle::asRadians(30)), 30);

  // In the polar result x holds the radius and y the angle in degrees.
  Ref<GxPoint> polar = GxAngle::getPolarCoords(0, -1);
  EXPECT_DOUBLE_EQ(polar->x, 1);
  EXPECT_DOUBLE_EQ(polar->y, -90);
  GxAngle::getPolarCoords(0, 0, polar);
  EXPECT_EQ(polar->x, 0);
  EXPECT_EQ(polar->y, 0);
  Ref<GxPoint> cartesian = GxAngle::getCartesianCoords(2, 90);
  EXPECT_NEAR(cartesian->x, 0, 1e-12);
  EXPECT_DOUBLE_EQ(cartesian->y, 2);
}

TEST(GxAngleTest, AnglesBetweenSpriteCentres) {
  Ref<gx::GxSprite> a = gx::make<gx::GxSprite>(0, 0);
  Ref<gx::GxSprite> b = gx::make<gx::GxSprite>(10, 0);
  a->origin->set(5, 5);
  b->origin->set(5, 15);
  // The centre is position plus origin: a is at (5, 5) and b at (10 + 5, 0 + 15), so the step is
  // (10, 10), which is 45 degrees.
  EXPECT_DOUBLE_EQ(GxAngle::angleBetween(a.get(), b.get(), true), 45);
  EXPECT_DOUBLE_EQ(GxAngle::angleBetween(b.get(), a.get()), std::atan2(-10.0, -10.0));

  // The target is read but not put back, weak or not.
  Ref<GxPoint> target = GxPoint::weak(5, -5);
  EXPECT_DOUBLE_EQ(GxAngle::angleBetweenPoint(a.get(), target, true), -90);
  EXPECT_FALSE(target->_inPool);
  target->put();
  EXPECT_EQ(GxAngle::angleBetweenMouse(nullptr), 0);
}

}  // namespace
