/*
 * Checks how speeds, drag, targets and angles are turned into velocities and accelerations.
 * computeVelocity works on the global frame time, which the fixture saves and restores around each
 * test. The sprites are never updated, so they stay where a test puts them and the fields written
 * by the call are the whole result. Points passed in as weak are expected back in the pool when
 * the call returns.
 */
#include "gx/util/GxVelocity.h"

#include <gtest/gtest.h>

#include <vector>

#include "gx/GxGTime.h"
#include "gx/GxSprite.h"
#include "gx/util/GxPoint.h"

namespace {

namespace GxG = gx::GxG;
using gx::GxSprite;
using gx::Ref;
using gx::util::GxPoint;
using gx::util::GxVelocity;

class GxVelocityTest : public ::testing::Test {
 protected:
  void SetUp() override { saved = GxG::elapsed; }
  void TearDown() override { GxG::elapsed = saved; }
  double saved = 0;
};

TEST_F(GxVelocityTest, ComputeVelocity) {
  struct Case {
    double elapsed, v, a, d, max, expected;
  };
  // The first row loses 50 × 0.1 = 5. In the second the same drag would take 3 down to -2, so the
  // velocity stops at 0 instead.
  const std::vector<Case> cases = {
      {0.1, 100, 0, 50, 0, 95},    // drag slows
      {0.1, 3, 0, 50, 0, 0},       // and stops within the step
      {0.1, -3, 0, 50, 0, 0},      // from either side, never reversing
      {1, 0, 500, 0, 200, 200},    // acceleration reaches exactly the limit
      {1, 0, 500, 0, 0, 500},      // a limit of 0 is no limit
      {1, 10, 5, 1000, 0, 15},     // with acceleration, drag does nothing
      {1, -300, 0, 0, 200, -200},  // the limit holds both ways
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.v << " " << c.a << " " << c.d << " " << c.max);
    GxG::elapsed = c.elapsed;
    EXPECT_DOUBLE_EQ(GxVelocity::computeVelocity(c.v, c.a, c.d, c.max), c.expected);
  }
}

TEST_F(GxVelocityTest, MoveTowardsAnObjectAlongTheLineBetweenPivots) {
  Ref<GxSprite> source = gx::make<GxSprite>(0, 0);
  Ref<GxSprite> dest = gx::make<GxSprite>(60, 80);
  // Equal origins shift both pivots alike, so the line between them is still (60, 80), 100 px
  // long.
  source->origin->set(2, 2);
  dest->origin->set(2, 2);
  GxVelocity::moveTowardsObject(source.get(), dest.get());
  // The default speed of 60 is split along the line: 60 × 0.6 and 60 × 0.8.
  EXPECT_NEAR(source->velocity->x, 36, 1e-9);
  EXPECT_NEAR(source->velocity->y, 48, 1e-9);
  // 100 px in 500 ms: 200 px/s, whatever speed is given.
  GxVelocity::moveTowardsObject(source.get(), dest.get(), 5, 500);
  EXPECT_NEAR(source->velocity->x, 120, 1e-9);
  EXPECT_NEAR(source->velocity->y, 160, 1e-9);
  // 99.9 px count as 99 before the speed is worked out.
  dest->set_x(source->x + 99.9);
  // With both sprites at the same height the whole distance lies on x, and the velocity there
  // shows the shortened distance directly.
  dest->set_y(0);
  GxVelocity::moveTowardsObject(source.get(), dest.get(), 60, 1000);
  EXPECT_DOUBLE_EQ(source->velocity->x, 99);
}

TEST_F(GxVelocityTest, TowardsAPointPutsAWeakTargetBack) {
  Ref<GxSprite> source = gx::make<GxSprite>(0, 0);
  source->origin->set(0, 0);
  Ref<GxPoint> target = GxPoint::weak(0, 50);
  GxVelocity::moveTowardsPoint(source.get(), target, 10, 250);
  EXPECT_NEAR(source->velocity->x, 0, 1e-12);
  // 50 px in 250 ms is 200 px/s; the given speed of 10 is not used once a time is passed.
  EXPECT_DOUBLE_EQ(source->velocity->y, 200);
  EXPECT_TRUE(target->_inPool);

  // A velocity other than zero shows that accelerating towards a point first stops the sprite.
  source->velocity->set(7, 7);
  target = GxPoint::weak(-30, 0);
  GxVelocity::accelerateTowardsPoint(source.get(), target, 100, 40, 50);
  EXPECT_EQ(source->velocity->x, 0);
  EXPECT_EQ(source->velocity->y, 0);
  EXPECT_DOUBLE_EQ(source->acceleration->x, -100);
  EXPECT_NEAR(source->acceleration->y, 0, 1e-12);
  // The last two arguments are separate limits for x and y.
  EXPECT_EQ(source->maxVelocity->x, 40);
  EXPECT_EQ(source->maxVelocity->y, 50);
  EXPECT_TRUE(target->_inPool);
}

TEST_F(GxVelocityTest, VelocityFromAngleAndFacing) {
  Ref<GxPoint> down = GxVelocity::velocityFromAngle(90, 10);
  EXPECT_NEAR(down->x, 0, 1e-12);
  // Angles grow clockwise on the screen: 90 degrees points down, where y is positive.
  EXPECT_DOUBLE_EQ(down->y, 10);
  // The returned point is out of the pool, so the caller can keep it.
  EXPECT_FALSE(down->_inPool);

  Ref<GxSprite> sprite = gx::make<GxSprite>();
  struct Case {
    std::int32_t facing;
    double x, y;
  };
  // The last row combines two flags and matches none of the single directions UP, DOWN or LEFT; it
  // gets the same result as RIGHT.
  const std::vector<Case> cases = {{GxSprite::UP, 0, -10},
                                   {GxSprite::DOWN, 0, 10},
                                   {GxSprite::LEFT, -10, 0},
                                   {GxSprite::RIGHT, 10, 0},
                                   {GxSprite::LEFT | GxSprite::UP, 10, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.facing);
    sprite->facing = c.facing;
    Ref<GxPoint> v = GxVelocity::velocityFromFacing(sprite.get(), 10);
    EXPECT_NEAR(v->x, c.x, 1e-12);
    EXPECT_NEAR(v->y, c.y, 1e-12);
  }
}

}  // namespace
