#include <gtest/gtest.h>

#include <cmath>

#include "gx/GraphicsFixture.h"
#include "gx/GxGTime.h"
#include "gx/addons/GxStarField2D.h"
#include "gx/addons/GxStarField3D.h"

namespace {

using gx::addons::GxStar;
using gx::addons::GxStarField2D;
using gx::addons::GxStarField3D;

class GxStarFieldTest : public gxtest::GraphicsFixture {};

TEST_F(GxStarFieldTest, ConstructionSizesPointsAndSpeeds) {
  for (auto [w, h] : {std::pair{0, 0}, std::pair{-5, -1}}) {
    auto field = gx::make<GxStarField2D>(0, 0, w, h, 7);
    EXPECT_EQ(field->get_pixels()->width(), 320);
    EXPECT_EQ(field->get_pixels()->height(), 180);
    field->destroy();
  }
  auto field = gx::make<GxStarField2D>(3, 4, 16, 9, 200);
  EXPECT_EQ(field->x, 3);
  EXPECT_EQ(field->get_width(), 16);
  ASSERT_EQ(field->_stars.size(), 200u);
  EXPECT_EQ(field->_depthColors.size(), 5u);
  // Grey, darkest for the slowest points.
  for (std::int32_t c : field->_depthColors) EXPECT_EQ(c & 0xFF, (c >> 16) & 0xFF);
  EXPECT_LT(field->_depthColors.front() & 0xFF, field->_depthColors.back() & 0xFF);
  EXPECT_EQ(field->starVelocityOffset->x, -1);
  bool rightEdge = false;
  for (std::size_t i = 0; i < field->_stars.size(); ++i) {
    const GxStar& s = *field->_stars[i];
    EXPECT_EQ(s.index, static_cast<std::int32_t>(i));
    EXPECT_TRUE(s.x >= 0 && s.x <= 16 && s.x == std::floor(s.x));
    EXPECT_TRUE(s.y >= 0 && s.y <= 9);
    EXPECT_TRUE(s.speed >= 100 && s.speed < 400);
    EXPECT_EQ(s.d, 1);
    rightEdge |= s.x == 16;
  }
  EXPECT_TRUE(rightEdge);  // both bounds of the position are drawn
  field->destroy();
  EXPECT_TRUE(field->_stars.empty());
  EXPECT_FALSE(field->starVelocityOffset);
}

// Each point moves by the drift times its speed times the step and wraps to
// the opposite edge once it is beyond one.
TEST_F(GxStarFieldTest, TwoDimensionalDriftAndWrap) {
  auto field = gx::make<GxStarField2D>(0, 0, 40, 20, 4);
  field->starVelocityOffset->set(0.5, 1);
  gx::GxG::elapsed = 0.1;
  struct Case {
    double x, y, speed, wantX, wantY;
  };
  const Case cases[] = {
      {10, 10, 50, 12.5, 15},  // plain motion
      {10, 19, 20, 11, 0},     // past the bottom: to the top
      {39, 5, 40, 0, 9},       // past the right: to the left
      {10, 20, 0, 10, 20},     // exactly on the bottom edge: stays
  };
  for (std::size_t i = 0; i < 4; ++i) {
    field->_stars[i]->x = cases[i].x;
    field->_stars[i]->y = cases[i].y;
    field->_stars[i]->speed = cases[i].speed;
  }
  field->update();
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_DOUBLE_EQ(field->_stars[i]->x, cases[i].wantX) << i;
    EXPECT_DOUBLE_EQ(field->_stars[i]->y, cases[i].wantY) << i;
  }
  // Upward and leftward past 0: to the far edge.
  field->starVelocityOffset->set(-1, -1);
  field->_stars[0]->x = 1;
  field->_stars[0]->y = 1;
  field->_stars[0]->speed = 20;
  field->update();
  EXPECT_EQ(field->_stars[0]->x, 40);
  EXPECT_EQ(field->_stars[0]->y, 20);
}

// The field paints its background, then each point in its speed band's
// colour; rain adds the row above; an empty speed range paints colour 0.
TEST_F(GxStarFieldTest, PaintingByDepth) {
  auto field = gx::make<GxStarField2D>(0, 0, 10, 10, 3);
  field->bgColor = static_cast<std::int32_t>(0xFF101010);
  field->setStarDepthColors(2, static_cast<std::int32_t>(0xFF0000FF),
                            static_cast<std::int32_t>(0xFFFF0000));
  field->setStarSpeed(100, 200);
  const auto slow = static_cast<std::uint32_t>(field->_depthColors[0]);
  const auto fast = static_cast<std::uint32_t>(field->_depthColors[1]);
  auto place = [&](int i, double x, double y, double speed) {
    field->_stars[static_cast<std::size_t>(i)]->x = x;
    field->_stars[static_cast<std::size_t>(i)]->y = y;
    field->_stars[static_cast<std::size_t>(i)]->speed = speed;
  };
  place(0, 2.9, 3.2, 120);  // slow: first colour
  place(1, 6, 0, 190);      // fast: last colour
  place(2, 12, 5, 150);     // outside the bitmap: nothing
  field->draw();
  auto px = field->get_pixels();
  EXPECT_EQ(px->getPixel32(2, 3), slow);
  EXPECT_EQ(px->getPixel32(6, 0), fast);
  EXPECT_EQ(px->getPixel32(2, 2), 0xFF101010u);
  EXPECT_EQ(px->getPixel32(9, 5), 0xFF101010u);

  field->rain = true;
  place(0, 4, 5.7, 120);
  field->draw();
  EXPECT_EQ(px->getPixel32(4, 5), slow);
  EXPECT_EQ(px->getPixel32(4, 4), slow);
  EXPECT_EQ(px->getPixel32(4, 3), 0xFF101010u);
  EXPECT_EQ(px->getPixel32(6, 0), fast);  // the top row: one pixel

  field->setStarSpeed(50, 50);
  field->draw();
  EXPECT_EQ(px->getPixel32(4, 5), 0u);
}

TEST_F(GxStarFieldTest, ThreeDimensionalFlightFromTheCentre) {
  auto field = gx::make<GxStarField3D>(0, 0, 100, 60, 2);
  EXPECT_EQ(field->center->x, 50);
  EXPECT_EQ(field->center->y, 30);
  EXPECT_EQ(field->_depthColors.size(), 300u);
  gx::GxG::elapsed = 0.5;
  GxStar& a = *field->_stars[0];
  GxStar& b = *field->_stars[1];
  a.r = 0;
  a.speed = 10;
  b.r = M_PI / 2;
  b.speed = 100;
  field->update();
  EXPECT_DOUBLE_EQ(a.d, 1.1);
  EXPECT_DOUBLE_EQ(a.x, 50 + 1.1 * 10 * 0.5);
  EXPECT_DOUBLE_EQ(a.y, 30);
  // b went past the bottom: it starts again from a new angle and speed.
  EXPECT_EQ(b.d, 1);
  EXPECT_EQ(b.x, 0);
  EXPECT_EQ(b.y, 0);
  EXPECT_TRUE(b.speed >= 0 && b.speed < 200);
  field->update();
  EXPECT_DOUBLE_EQ(a.x, 50 + 1.1 * 1.1 * 10 * 0.5);
  field->destroy();
  EXPECT_FALSE(field->center);
}

}  // namespace
