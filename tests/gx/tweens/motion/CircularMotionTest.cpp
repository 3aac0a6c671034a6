/*
 * Checks the point of a circular motion at known angles, the object bound to it, and the duration
 * worked out from a speed.
 */
#include "gx/tweens/motion/CircularMotion.h"

#include <gtest/gtest.h>

#include <numbers>

#include "gx/tweens/TweenTestFixture.h"

namespace gx::tweens::motion {
namespace {

using CircularMotionTest = TweenTest;
constexpr double PI = std::numbers::pi;

TEST_F(CircularMotionTest, TurnsOnceInEitherDirection) {
  struct Case {
    bool clockwise;
    double quarterY;
    double sweep;
  };
  // Both start at (60, 50). Clockwise, y first grows to 50 + 10 = 60, so y points down; the other
  // way it falls to 40.
  for (const Case& c : {Case{true, 60, 2 * PI}, Case{false, 40, -2 * PI}}) {
    auto t = GxTween::circularMotion(nullptr, 50, 50, 10, 0, c.clockwise, 1);
    step(0.25);
    EXPECT_NEAR(t->x, 50, 1e-9);
    EXPECT_NEAR(t->y, c.quarterY, 1e-9);
    step(0.75);
    EXPECT_DOUBLE_EQ(t->angle, c.sweep);
    EXPECT_NEAR(t->x, 60, 1e-9);
    EXPECT_NEAR(t->y, 50, 1e-9);
  }
}

TEST_F(CircularMotionTest, BoundObjectStartsOnTheCircle) {
  auto obj = make<GxObject>();
  auto t = GxTween::circularMotion(obj.get(), 50, 50, 10, 90, true, 1);
  EXPECT_NEAR(t->y, 40, 1e-9);  // 90 degrees is straight above the centre
  step(0.25);
  // The object shows the point from before this update, so it sits on the start of the circle.
  EXPECT_NEAR(obj->x, 50, 1e-9);
  EXPECT_NEAR(obj->y, 40, 1e-9);
}

// The 10 is a speed here: a circumference of 20 * PI at 10 per second takes 2 * PI seconds.
TEST_F(CircularMotionTest, SpeedFormUsesTheCircumference) {
  auto t = GxTween::circularMotion(nullptr, 0, 0, 10, 0, true, 10, false);
  EXPECT_DOUBLE_EQ(t->duration, 2 * PI);
  EXPECT_DOUBLE_EQ(t->get_circumference(), 20 * PI);
}

}  // namespace
}  // namespace gx::tweens::motion
