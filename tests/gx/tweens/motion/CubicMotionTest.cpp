/*
 * Checks a cubic curve against its Bernstein form partway and at its end.
 */
#include "gx/tweens/motion/CubicMotion.h"

#include <gtest/gtest.h>

#include "gx/tweens/TweenTestFixture.h"

namespace gx::tweens::motion {
namespace {

using CubicMotionTest = TweenTest;

TEST_F(CubicMotionTest, FollowsTheCurveAndEndsOnItsEnd) {
  auto obj = make<GxObject>();
  auto t = GxTween::cubicMotion(obj.get(), 0, 0, 0, 100, 100, 100, 100, 0, 1);
  step(0.25);
  // Bernstein form at t = 0.25: 3(0.75)^2(0.25)A + 3(0.75)(0.25)^2 B + (0.25)^3 C.
  EXPECT_DOUBLE_EQ(t->x, 3 * 0.75 * 0.0625 * 100 + 0.015625 * 100);
  // C has y = 0, so only A and B add to y; likewise A adds nothing to x.
  EXPECT_DOUBLE_EQ(t->y, 3 * 0.5625 * 0.25 * 100 + 3 * 0.75 * 0.0625 * 100);
  step(0.75);
  // On the last step the object reaches the end itself.
  EXPECT_DOUBLE_EQ(obj->x, 100);
  EXPECT_DOUBLE_EQ(obj->y, 0);
}

}  // namespace
}  // namespace gx::tweens::motion
