/*
 * Checks paths of straight segments: how the time is shared out by length, positions in both
 * directions, and who owns the points. A path needs its points before setMotion, which derives the
 * distances, the shares and the speed from them.
 */
#include "gx/tweens/motion/LinearPath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "gx/tweens/TweenTestFixture.h"

namespace gx::tweens::motion {
namespace {

using util::GxPoint;

class LinearPathTest : public TweenTest {
 protected:
  // Two segments of 100 at a right angle, so the corner is reached at exactly half the time.
  static std::vector<Ref<GxPoint>> corner() {
    return {GxPoint::get(0, 0), GxPoint::get(100, 0), GxPoint::get(100, 100)};
  }
};

TEST_F(LinearPathTest, SharesFollowSegmentLengths) {
  auto t = GxTween::linearPath(nullptr, corner(), 4);
  EXPECT_DOUBLE_EQ(t->distance, 200);
  EXPECT_EQ(t->_pointD, (std::vector<double>{0, 100, 200}));
  EXPECT_EQ(t->_pointT, (std::vector<double>{0, 0.5, 1}));
  EXPECT_DOUBLE_EQ(t->_speed, 50);
  // The 50 is a speed here: 200 / 50 = 4 seconds.
  auto bySpeed = GxTween::linearPath(nullptr, corner(), 50, false);
  EXPECT_DOUBLE_EQ(bySpeed->duration, 4);
  EXPECT_DOUBLE_EQ(bySpeed->_speed, 50);
}

TEST_F(LinearPathTest, PositionsForwardAndBackward) {
  auto obj = make<GxObject>();
  auto t = GxTween::linearPath(obj.get(), corner(), 1);
  // A quarter of 200 is 50, on the first segment; at 0.75 the distance is 150, which is 50 down
  // the second.
  step(0.25);
  EXPECT_DOUBLE_EQ(obj->x, 50);
  EXPECT_DOUBLE_EQ(obj->y, 0);
  step(0.5);
  EXPECT_DOUBLE_EQ(obj->x, 100);
  EXPECT_DOUBLE_EQ(obj->y, 50);
  auto back = GxTween::linearPath(nullptr, corner(), 1, true,
                                  record({{"type", GxTween::ONESHOT | GxTween::BACKWARD}}));
  // A backward path starts from its last point, index 2.
  EXPECT_EQ(back->_index, 2);
  step(0.25);  // a quarter of the way back: scale 0.75
  EXPECT_DOUBLE_EQ(back->x, 100);
  EXPECT_DOUBLE_EQ(back->y, 50);
  step(0.75);
  EXPECT_DOUBLE_EQ(back->x, 0);
  EXPECT_DOUBLE_EQ(back->y, 0);
}

// A segment of length 0 has a share of 0, and dividing by it would give NaN; a path with no length
// at all must stay on its point.
TEST_F(LinearPathTest, ZeroLengthSegmentsGiveNumbers) {
  std::vector<Ref<GxPoint>> repeated = {GxPoint::get(0, 0), GxPoint::get(0, 0),
                                        GxPoint::get(10, 0)};
  auto t = GxTween::linearPath(nullptr, repeated, 1);
  std::vector<Ref<GxPoint>> still = {GxPoint::get(5, 5), GxPoint::get(5, 5)};
  auto s = GxTween::linearPath(nullptr, still, 1);
  for (int i = 0; i < 4; ++i) {
    step(0.25);
    EXPECT_FALSE(std::isnan(t->x));
    EXPECT_EQ(s->x, 5);
    EXPECT_EQ(s->y, 5);
  }
  EXPECT_DOUBLE_EQ(t->x, 10);
}

TEST_F(LinearPathTest, ErrorsAndGetPoint) {
  auto t = make<LinearPath>(nullptr);
  try {
    t->getPoint(0);
    ADD_FAILURE();
  } catch (const Error& e) {
    EXPECT_STREQ(e.what(), "No points have been added to the path yet.");
  }
  t->addPoint(1, 1);
  try {
    t->setMotion(1);
    ADD_FAILURE();
  } catch (const Error& e) {
    EXPECT_STREQ(e.what(), "A LinearPath must have at least 2 points to operate.");
  }
  t->addPoint(2, 2);
  t->addPoint(3, 3);
  // An index past the end wraps round: 4 modulo 3 is 1. Of the negative ones, -3 wraps to 0 while
  // -1 gives null.
  EXPECT_EQ(t->getPoint(4), t->points[1]);
  EXPECT_EQ(t->getPoint(-3), t->points[0]);
  EXPECT_FALSE(t->getPoint(-1));
}

TEST_F(LinearPathTest, DestroyGivesItsOwnPointsBackButNotTheCallers) {
  auto callers = corner();
  auto t = GxTween::linearPath(nullptr, callers, 1);
  // Copies the references, so the path's points can still be inspected after cancel() has emptied
  // its list.
  std::vector<Ref<GxPoint>> own = t->points;
  step(0.5);
  t->cancel();
  for (auto& p : own) EXPECT_TRUE(p->_inPool);
  for (auto& p : callers) EXPECT_FALSE(p->_inPool);
  EXPECT_TRUE(t->points.empty());
  EXPECT_FALSE(t->_prevPoint);
}

}  // namespace
}  // namespace gx::tweens::motion
