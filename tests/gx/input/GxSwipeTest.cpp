/*
 * Checks that a swipe's distance, bearing and duration follow from its two points and two times.
 * The points come from a pool, and reading the angle hands weak ones back.
 */
#include "gx/input/GxSwipe.h"

#include <gtest/gtest.h>

#include "runtime/Make.h"

namespace {

using gx::make;
using gx::input::GxSwipe;
using gx::util::GxPoint;

// Bearings start at 0 for straight up and grow clockwise, with y pointing down. Off the
// eighth-turns they are approximate: (3, 4) gives 180 - 90 * 3 / 7 = 141.43, where the exact
// bearing is 143.13.
TEST(GxSwipeTest, DistanceAndApproximateBearing) {
  struct Case {
    double x, y, distance, angle;
  };
  const Case cases[] = {
      {0, -5, 5, 0},
      {5, 0, 5, 90},
      {0, 5, 5, 180},
      {-5, 0, 5, -90},
      {10, -10, 14.1421356, 45},
      {10, 10, 14.1421356, 135},
      {-10, 10, 14.1421356, -135},
      {-10, -10, 14.1421356, -45},
      {3, 4, 5, 141.428571},
      {10, -5, 11.1803399, 60},
      {0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    auto swipe = make<GxSwipe>(-1, GxPoint::get(0, 0), GxPoint::get(c.x, c.y), 0.0);
    EXPECT_NEAR(swipe->get_distance(), c.distance, 1e-6) << c.x << "," << c.y;
    EXPECT_NEAR(swipe->get_angle(), c.angle, 1e-6) << c.x << "," << c.y;
  }
}

// Only the weak start goes back by itself; the test must put the end back.
TEST(GxSwipeTest, WeakPointsGoBackAfterTheAngle) {
  auto start = GxPoint::weak(1, 1);
  auto end = GxPoint::get(2, 2);
  auto swipe = make<GxSwipe>(-1, start, end, 0.0);
  EXPECT_NEAR(swipe->get_angle(), 135, 1e-9);
  EXPECT_TRUE(start->_inPool);
  EXPECT_FALSE(end->_inPool);
  end->put();
}

TEST(GxSwipeTest, DurationInTicksAndSecondsInItsText) {
  auto swipe = make<GxSwipe>(-1, GxPoint::get(0, 0), GxPoint::get(3, 4), 1000.0);
  swipe->_endTimeInTicks = 1250;
  EXPECT_EQ(swipe->get_duration(), 250);
  const std::string text = swipe->toString();
  EXPECT_NE(text.find("ID: -1"), std::string::npos) << text;
  EXPECT_NE(text.find("distance: 5"), std::string::npos) << text;
  EXPECT_NE(text.find("duration: 0.25"), std::string::npos) << text;
}

}  // namespace
