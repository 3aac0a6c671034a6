#include "gx/tweens/motion/LinearMotion.h"

#include <gtest/gtest.h>

#include <vector>

#include "gx/tweens/TweenTestFixture.h"

namespace gx::tweens::motion {
namespace {

using LinearMotionTest = TweenTest;

TEST_F(LinearMotionTest, ObjectTrailsThePointByOneUpdateAndEndsOnTheEnd) {
  auto obj = make<GxObject>();
  auto t = GxTween::linearMotion(obj.get(), 10, 5, 110, 5, 1);
  EXPECT_TRUE(obj->immovable);
  const double points[] = {35, 60, 85, 110};
  const double shown[] = {10, 35, 60, 110};
  for (int i = 0; i < 4; ++i) {
    step(0.25);
    EXPECT_DOUBLE_EQ(t->x, points[i]);
    EXPECT_DOUBLE_EQ(obj->x, shown[i]);
    EXPECT_DOUBLE_EQ(obj->y, 5);
  }
  EXPECT_FALSE(listed(t.get()));
  EXPECT_FALSE(t->_object);
  EXPECT_TRUE(obj->immovable);
}

TEST_F(LinearMotionTest, SpeedFormAndCachedDistance) {
  auto t = GxTween::linearMotion(nullptr, 0, 0, 30, 40, 100, false);
  EXPECT_DOUBLE_EQ(t->duration, 0.5);
  EXPECT_DOUBLE_EQ(t->_distance, 50);
  t->setMotion(0, 0, 6, 8, 1);
  EXPECT_EQ(t->_distance, -1);
  EXPECT_DOUBLE_EQ(t->get_distance(), 10);
  t->_moveX = 0;  // a cached length is not computed again
  EXPECT_DOUBLE_EQ(t->get_distance(), 10);
}

TEST_F(LinearMotionTest, LineToItsOwnStart) {
  // Speed form: length 0 gives duration 0, and the tween never runs.
  auto still = GxTween::linearMotion(nullptr, 3, 3, 3, 3, 50, false);
  EXPECT_FALSE(still->active);
  // Duration form: it ends with the clock even while a start delay is pending.
  auto t = GxTween::linearMotion(nullptr, 3, 3, 3, 3, 0.5, true, record({{"startDelay", 2}}));
  step(0.25);
  EXPECT_TRUE(listed(t.get()));
  step(0.25);
  EXPECT_FALSE(listed(t.get()));
}

}  // namespace
}  // namespace gx::tweens::motion
