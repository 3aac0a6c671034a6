#include "gx/tweens/motion/QuadMotion.h"

#include <gtest/gtest.h>

#include <cmath>

#include "gx/tweens/TweenTestFixture.h"

namespace gx::tweens::motion {
namespace {

using QuadMotionTest = TweenTest;

TEST_F(QuadMotionTest, ClosedFormLengthAndSpeedForm) {
  auto t = GxTween::quadMotion(nullptr, 0, 0, 50, 100, 100, 0, 50, false);
  EXPECT_NEAR(t->get_distance(), 147.894285754, 1e-9);
  EXPECT_NEAR(t->duration, 147.894285754 / 50, 1e-9);
}

TEST_F(QuadMotionTest, LengthIsANumberWhenTheControlPointLiesOnTheLine) {
  struct Case {
    double cx, cy;
    double length;
  };
  // From (0, 0) to (100, 0).
  const Case cases[] = {
      {50, 0, 100},                           // midpoint: a straight line at constant speed
      {20, 0, 100},                           // on the segment: still straight, uneven speed
      {200, 0, 100 + 2 * (400.0 / 3 - 100)},  // beyond the end: out to 133.3 and back
      {-50, 0, 100 + 2 * 12.5},               // before the start: back to -12.5 first
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "control " << c.cx);
    const double length = QuadMotion::curveLength(0, 0, c.cx, c.cy, 100, 0);
    EXPECT_FALSE(std::isnan(length));
    EXPECT_NEAR(length, c.length, 1e-6);
  }
}

TEST_F(QuadMotionTest, FollowsTheCurve) {
  auto obj = make<GxObject>();
  auto t = GxTween::quadMotion(obj.get(), 0, 0, 50, 100, 100, 0, 1);
  step(0.5);
  EXPECT_DOUBLE_EQ(t->x, 50);
  EXPECT_DOUBLE_EQ(t->y, 50);
  step(0.5);
  EXPECT_DOUBLE_EQ(obj->x, 100);
  EXPECT_DOUBLE_EQ(obj->y, 0);
}

}  // namespace
}  // namespace gx::tweens::motion
