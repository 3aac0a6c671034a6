#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <numbers>

#include "HeadlessStage.h"
#include "platform/BitmapData.h"
#include "platform/Lib.h"
#include "platform/Shape.h"
#include "platform/Stage.h"
#include "runtime/Make.h"

namespace {

using namespace platform;

gx::Ref<BitmapData> drawn(Shape& shape, int w, int h) {
  auto bmp = gx::make<BitmapData>(w, h, true, 0u);
  bmp->draw(shape);
  return bmp;
}

// Pixels whose centres lie clearly inside the true outline are filled and
// those clearly outside are not; the outline itself may go either way by the
// tenth of a pixel a curve is allowed to stray.
template <typename Inside>
void expectCovers(const BitmapData& bmp, std::uint32_t color, Inside distanceInside) {
  for (int y = 0; y < bmp.height(); ++y)
    for (int x = 0; x < bmp.width(); ++x) {
      const double d = distanceInside(x + 0.5, y + 0.5);
      if (d > 0.15) {
        EXPECT_EQ(bmp.getPixel32(x, y), color) << x << "," << y;
      } else if (d < -0.15) {
        EXPECT_EQ(bmp.getPixel32(x, y), 0u) << x << "," << y;
      }
    }
}

TEST(GraphicsShapesTest, CirclesAndEllipsesCoverTheirInside) {
  auto shape = gx::make<Shape>();
  shape->graphics->beginFill(0xFF0000);
  shape->graphics->drawCircle(10, 9, 6.5);
  expectCovers(*drawn(*shape, 20, 20), 0xFFFF0000u,
               [](double x, double y) { return 6.5 - std::hypot(x - 10, y - 9); });

  shape->graphics->clear();
  shape->graphics->beginFill(0x0000FF, 0.5);
  shape->graphics->drawEllipse(2, 3, 16, 8);
  expectCovers(*drawn(*shape, 20, 20), 0x800000FFu, [](double x, double y) {
    // Close to the true distance near the outline, which is all that counts.
    const double k = std::hypot((x - 10) / 8, (y - 7) / 4);
    return (1 - k) * 4;
  });
}

TEST(GraphicsShapesTest, RoundRectanglesCutTheirCorners) {
  auto shape = gx::make<Shape>();
  shape->graphics->beginFill(0x00FF00);
  shape->graphics->drawRoundRect(1, 1, 14, 10, 6);
  expectCovers(*drawn(*shape, 16, 12), 0xFF00FF00u, [](double x, double y) {
    // Distance inside a rectangle with corners of radius 3.
    const double cx = std::clamp(x, 4.0, 12.0), cy = std::clamp(y, 4.0, 8.0);
    const double edge = std::min({x - 1, 15 - x, y - 1, 11 - y});
    if (cx == x || cy == y) return edge;
    return 3 - std::hypot(x - cx, y - cy);
  });
  // Corner ellipses larger than the rectangle are cut to its size: a pill.
  shape->graphics->clear();
  shape->graphics->beginFill(0x00FF00);
  shape->graphics->drawRoundRect(0, 0, 16, 4, 40, 40);
  auto pill = drawn(*shape, 16, 4);
  EXPECT_EQ(pill->getPixel32(0, 0), 0u);
  EXPECT_EQ(pill->getPixel32(8, 0), 0xFF00FF00u);
  EXPECT_EQ(pill->getPixel32(8, 3), 0xFF00FF00u);
}

TEST(GraphicsShapesTest, CurvesBendThroughTheirControlPoint) {
  auto shape = gx::make<Shape>();
  shape->graphics->beginFill(0xFFFFFF);
  shape->graphics->moveTo(0, 10);
  shape->graphics->curveTo(10, -10, 20, 10);
  shape->graphics->endFill();
  auto bmp = drawn(*shape, 20, 12);
  // The curve peaks at y = 0 over x = 10 and meets the base at its ends.
  EXPECT_EQ(bmp->getPixel32(10, 1), 0xFFFFFFFFu);
  EXPECT_EQ(bmp->getPixel32(10, 9), 0xFFFFFFFFu);
  EXPECT_EQ(bmp->getPixel32(1, 2), 0u);
  EXPECT_EQ(bmp->getPixel32(18, 2), 0u);
  EXPECT_EQ(bmp->getPixel32(10, 11), 0u);
}

TEST(GraphicsShapesTest, LinesLieAboveTheFillTheyOutline) {
  auto shape = gx::make<Shape>();
  shape->graphics->beginFill(0xFF0000);
  shape->graphics->lineStyle(1, 0x0000FF);
  shape->graphics->moveTo(2, 2.5);
  shape->graphics->lineTo(12, 2.5);
  shape->graphics->lineTo(12, 10);
  shape->graphics->lineTo(2, 10);
  shape->graphics->endFill();
  auto bmp = drawn(*shape, 14, 12);
  EXPECT_EQ(bmp->getPixel32(6, 2), 0xFF0000FFu);
  EXPECT_EQ(bmp->getPixel32(6, 6), 0xFFFF0000u);
  // Without caps a line stops at its ends.
  shape->graphics->clear();
  shape->graphics->lineStyle(1, 0x0000FF, 1, false, LineScaleMode::NORMAL, CapsStyle::NONE);
  shape->graphics->moveTo(2, 2.5);
  shape->graphics->lineTo(6, 2.5);
  auto capless = drawn(*shape, 14, 12);
  EXPECT_EQ(capless->getPixel32(1, 2), 0u);
  EXPECT_EQ(capless->getPixel32(2, 2), 0xFF0000FFu);
  EXPECT_EQ(capless->getPixel32(5, 2), 0xFF0000FFu);
  EXPECT_EQ(capless->getPixel32(6, 2), 0u);
}

// Red to blue over a box 200 pixels wide, drawn over 240 pixels: the ramp
// runs across the box and the last colour carries on past it.
TEST(GraphicsShapesTest, LinearGradientsRampAcrossTheirBox) {
  auto shape = gx::make<Shape>();
  Matrix box;
  box.createGradientBox(200, 1);
  shape->graphics->beginGradientFill(GradientType::LINEAR, {0xFF0000, 0x0000FF}, {1, 0.5}, {0, 255},
                                     box);
  shape->graphics->drawRect(0, 0, 240, 1);
  auto bmp = drawn(*shape, 240, 1);
  auto channel = [&](int x, int shift) { return (bmp->getPixel32(x, 0) >> shift) & 0xFF; };
  EXPECT_GE(channel(0, 16), 254u);
  EXPECT_GE(channel(0, 24), 254u);
  for (int x = 1; x < 200; ++x) {
    ASSERT_LE(channel(x, 16), channel(x - 1, 16)) << x;
    ASSERT_GE(channel(x, 0), channel(x - 1, 0)) << x;
  }
  EXPECT_NEAR(channel(100, 16), 127, 2);
  EXPECT_NEAR(channel(100, 24), 191, 2);
  for (int x = 200; x < 240; ++x) EXPECT_EQ(bmp->getPixel32(x, 0), 0x800000FFu) << x;

  // Turned a quarter, the same ramp runs top to bottom over the height.
  shape->graphics->clear();
  box.createGradientBox(4, 100, std::numbers::pi / 2);
  shape->graphics->beginGradientFill(GradientType::LINEAR, {0x000000, 0xFFFFFF, 0x000000},
                                     {1, 1, 1}, {0, 127, 255}, box);
  shape->graphics->drawRect(0, 0, 4, 100);
  auto tall = drawn(*shape, 4, 100);
  EXPECT_LE(tall->getPixel32(2, 1) & 0xFF, 10u);
  EXPECT_GE(tall->getPixel32(2, 50) & 0xFF, 245u);
  EXPECT_LE(tall->getPixel32(2, 98) & 0xFF, 10u);
  EXPECT_EQ(tall->getPixel32(0, 30), tall->getPixel32(3, 30));
}

// A filled rectangle (the quick path) covers exactly what the same four
// corners traced as a filled outline cover, whichever way it is drawn, and
// a rectangle with no area draws nothing.
TEST(GraphicsShapesTest, FilledRectanglesMatchTheirTracedOutline) {
  struct Box {
    double x, y, w, h;
  };
  for (const Box& r : {Box{2, 3, 10, 7}, Box{14.5, 12.25, -9.5, -6.75}, Box{1, 15, 12.2, -4.4},
                       Box{3, 3, 0, 8}, Box{3, 3, 8, 0}}) {
    auto quick = gx::make<Shape>();
    quick->graphics->beginFill(0x30C060, 0.75);
    quick->graphics->drawRect(r.x, r.y, r.w, r.h);
    quick->graphics->endFill();
    auto traced = gx::make<Shape>();
    traced->graphics->beginFill(0x30C060, 0.75);
    traced->graphics->moveTo(r.x, r.y);
    traced->graphics->lineTo(r.x + r.w, r.y);
    traced->graphics->lineTo(r.x + r.w, r.y + r.h);
    traced->graphics->lineTo(r.x, r.y + r.h);
    traced->graphics->endFill();
    const Rectangle a = quick->graphics->bounds(), b = traced->graphics->bounds();
    EXPECT_EQ(a.x, b.x);
    EXPECT_EQ(a.y, b.y);
    EXPECT_EQ(a.width, b.width);
    EXPECT_EQ(a.height, b.height);
    auto p = drawn(*quick, 20, 20), q = drawn(*traced, 20, 20);
    for (int y = 0; y < 20; ++y)
      for (int x = 0; x < 20; ++x)
        ASSERT_EQ(p->getPixel32(x, y), q->getPixel32(x, y))
            << r.x << "," << r.w << " @" << x << "," << y;
  }
}

// The window draws the same triangles: away from the edges, where the two
// may round a pixel differently, a gradient on screen matches the bitmap.
class GraphicsOnScreenTest : public platformtest::HeadlessStage {};

TEST_F(GraphicsOnScreenTest, GradientOnScreenMatchesTheDrawnBitmap) {
  auto shape = gx::make<Shape>();
  Matrix box;
  box.createGradientBox(100, 40);
  shape->graphics->beginGradientFill(GradientType::LINEAR, {0xFF8000, 0x0040FF}, {1, 1}, {0, 255},
                                     box);
  shape->graphics->drawRect(0, 0, 100, 40);
  stage->addChild(shape);
  stage->render();
  auto screen = stage->capture();
  auto bmp = drawn(*shape, 100, 40);
  for (int y = 2; y < 38; y += 5)
    for (int x = 2; x < 98; x += 3)
      for (int shift = 0; shift < 24; shift += 8) {
        const int a = (screen->getPixel32(x, y) >> shift) & 0xFF;
        const int b = (bmp->getPixel32(x, y) >> shift) & 0xFF;
        ASSERT_NEAR(a, b, 3) << x << "," << y;
      }
}

}  // namespace
