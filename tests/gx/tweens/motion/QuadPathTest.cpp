/*
 * Checks paths made of quadratic curves, where neighbouring curves share an end point. The points
 * run start, control, end, control, end, which is why their number must be odd.
 */
#include "gx/tweens/motion/QuadPath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "gx/tweens/TweenTestFixture.h"

namespace gx::tweens::motion {
namespace {

using util::GxPoint;

// Turns coordinate pairs into points from GxPoint::get.
std::vector<Ref<GxPoint>> points(std::initializer_list<std::pair<double, double>> xy) {
  std::vector<Ref<GxPoint>> out;
  for (auto [x, y] : xy) out.push_back(GxPoint::get(x, y));
  return out;
}

using QuadPathTest = TweenTest;

TEST_F(QuadPathTest, OneCurve) {
  auto t = GxTween::quadPath(nullptr, points({{0, 0}, {50, 100}, {100, 0}}), 1);
  EXPECT_EQ(t->_curveT, (std::vector<double>{0, 1}));
  // Halfway, x is 0.5 * 50 + 0.25 * 100 = 50 and y is 0.5 * 100 = 50.
  step(0.5);
  EXPECT_DOUBLE_EQ(t->x, 50);
  EXPECT_DOUBLE_EQ(t->y, 50);
}

TEST_F(QuadPathTest, TwoCurvesForwardAndBackward) {
  // The second curve is the first turned upside down, so both have the same length and each takes
  // half the time.
  const auto xy = {std::pair<double, double>{0, 0}, {50, 100}, {100, 0}, {150, -100}, {200, 0}};
  auto t = GxTween::quadPath(nullptr, points(xy), 1);
  EXPECT_EQ(t->_numSegs, 2);
  EXPECT_EQ(t->_curveT, (std::vector<double>{0, 0.5, 1}));
  auto back = GxTween::quadPath(nullptr, points(xy), 1, true,
                                record({{"type", GxTween::ONESHOT | GxTween::BACKWARD}}));
  EXPECT_EQ(back->_index, 1);
  // Scale 0.75 is the middle of the second curve: x = 0.25 * 100 + 0.5 * 150 + 0.25 * 200 = 150.
  step(0.75);
  EXPECT_DOUBLE_EQ(t->x, 150);
  EXPECT_DOUBLE_EQ(t->y, -50);
  // Scale 0.25 running backward: on the first curve.
  EXPECT_DOUBLE_EQ(back->x, 50);
  EXPECT_DOUBLE_EQ(back->y, 50);
}

TEST_F(QuadPathTest, NeedsAnOddNumberOfAtLeastThreePoints) {
  const char* message =
      "A QuadPath must have at least 3 points to operate and number of points must be a odd.";
  // 0, 1 and 2 are too few; 4 is enough but even.
  for (int n : {0, 1, 2, 4}) {
    auto t = make<QuadPath>(nullptr);
    for (int i = 0; i < n; ++i) t->addPoint(i, i);
    try {
      t->setMotion(1);
      ADD_FAILURE() << n;
    } catch (const Error& e) {
      EXPECT_STREQ(e.what(), message);
    }
  }
}

TEST_F(QuadPathTest, DegenerateCurvesGiveNumbers) {
  // All points coincide, so the total length is 0 and the shares cannot come from a plain division
  // by it.
  auto still = GxTween::quadPath(nullptr, points({{1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}}), 1);
  auto straight = GxTween::quadPath(nullptr, points({{0, 0}, {50, 0}, {100, 0}}), 1);
  step(0.5);
  EXPECT_EQ(still->x, 1);
  EXPECT_EQ(still->y, 1);
  EXPECT_DOUBLE_EQ(straight->_distance, 100);
  EXPECT_DOUBLE_EQ(straight->x, 50);
}

}  // namespace
}  // namespace gx::tweens::motion
