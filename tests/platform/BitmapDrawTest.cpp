/*
 * Draws bitmaps and display objects into small bitmaps through BitmapData::draw and compares the
 * pixels that come out. The tests vary draw's optional arguments (matrix, colour transform, blend
 * mode, clip rectangle and smoothing), where a null pointer means the option is not used. Expected
 * values come from coordinates worked out by hand, from the source bitmap or from PixelBlend. The
 * last test compares a whole picture with a stored PNG instead, so an intended change in sampling
 * or tinting also needs that file written anew.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <numbers>
#include <string>

#include "platform/BitmapData.h"
#include "platform/PixelBlend.h"
#include "platform/Shape.h"
#include "platform/Sprite.h"
#include "runtime/Make.h"

namespace {

using namespace platform;

// A small picture with a distinct colour in every pixel.
gx::Ref<BitmapData> pattern(int w, int h) {
  // Blue alone numbers the pixels row by row. The callers ask for at most 4 by 3, which keeps red
  // and green at 120 or below; a much larger picture would let green spill into red.
  auto bmp = gx::make<BitmapData>(w, h, true, 0u);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      bmp->setPixel32(x, y, 0xFF000000u | (x * 40) << 16 | (y * 60) << 8 | (x + y * w));
  return bmp;
}

TEST(BitmapDrawTest, TranslationAndClipPlaceThePixels) {
  auto src = pattern(3, 2);
  auto dst = gx::make<BitmapData>(6, 6, true, 0u);
  // The last two numbers are the offset, so the 3 by 2 picture covers columns 2 to 4 and rows 1
  // and 2.
  const Matrix at(1, 0, 0, 1, 2, 1);
  dst->draw(*src, &at);
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 6; ++x) {
      const bool inside = x >= 2 && x < 5 && y >= 1 && y < 3;
      EXPECT_EQ(dst->getPixel32(x, y), inside ? src->getPixel32(x - 2, y - 1) : 0u)
          << x << "," << y;
    }
  auto clipped = gx::make<BitmapData>(6, 6, true, 0u);
  // The clip is given in the target's coordinates. Its single pixel (3, 1) is source pixel (1, 0)
  // after the offset of 2 and 1 is taken off.
  const Rectangle clip(3, 1, 1, 1);
  clipped->draw(*src, &at, nullptr, BlendMode::NORMAL, &clip);
  EXPECT_EQ(clipped->getPixel32(3, 1), src->getPixel32(1, 0));
  EXPECT_EQ(clipped->getPixel32(2, 1), 0u);
  EXPECT_EQ(clipped->getPixel32(3, 2), 0u);
}

TEST(BitmapDrawTest, QuarterTurnMovesEveryPixelExactly) {
  auto src = pattern(4, 3);
  auto dst = gx::make<BitmapData>(3, 4, true, 0u);
  Matrix m;
  // The turn sends (x, y) to (-y, x), left of the target, and moving by the source's height of 3
  // brings it back. The centre (0.5, 0.5) lands on (2.5, 0.5), so pixel (0, 0) goes to (2, 0). Pi
  // is not exact in a double, and that tiny error must not move a sample into the next pixel.
  m.rotate(std::numbers::pi / 2);
  m.translate(3, 0);
  dst->draw(*src, &m);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 4; ++x) EXPECT_EQ(dst->getPixel32(2 - y, x), src->getPixel32(x, y));
}

// The quad's diagonal passes through pixel centres; each must be painted by
// one of the two triangles only, or half-transparent pixels would darken.
TEST(BitmapDrawTest, SharedEdgesAreDrawnOnce) {
  auto half = gx::make<BitmapData>(1, 1, true, 0x80FF0000u);
  auto dst = gx::make<BitmapData>(10, 10, true, 0xFF0000FFu);
  const Matrix stretch(10, 0, 0, 10, 0, 0);
  dst->draw(*half, &stretch);
  // One coat gives about 0x80 red and 0x7F blue; a second would give about 0xC0 and 0x3F, so a
  // pixel painted twice is easy to tell.
  const std::uint32_t once = PixelBlend::over(0x80FF0000u, 0xFF0000FFu);
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 10; ++x) ASSERT_EQ(dst->getPixel32(x, y), once) << x << "," << y;
}

TEST(BitmapDrawTest, ColorTransformAndBlendModes) {
  struct Case {
    std::uint32_t src, dst;
    BlendMode mode;
    ColorTransform ct;
    std::uint32_t want;
  };
  const ColorTransform none;
  // SUBTRACT takes the source from the target: 0x80 - 0x20 = 0x60. MULTIPLY gives 128 * 128 / 255
  // = 64 (0x40) for green, and SCREEN gives 255 - 127 * 191 / 255, about 160 (0xA0). ERASE and
  // ALPHA change the target's alpha and leave its colour. With the colour transforms, red 0x80
  // halves to 0x40, green 0x40 + 16 gives 0x50, and alpha 127.5 is cut to 0x7F.
  const Case cases[] = {
      {0xFF0000FF, 0xFFFF0000, BlendMode::NORMAL, none, 0xFF0000FF},
      {0x00FFFFFF, 0xFFFF0000, BlendMode::NORMAL, none, 0xFFFF0000},
      {0xFF400000, 0xFF004000, BlendMode::ADD, none, 0xFF404000},
      {0xFF202020, 0xFF808080, BlendMode::SUBTRACT, none, 0xFF606060},
      {0xFF808080, 0xFFFF8000, BlendMode::MULTIPLY, none, 0xFF804000},
      {0xFF808080, 0xFF404040, BlendMode::SCREEN, none, 0xFFA0A0A0},
      {0xFF000000, 0xFF123456, BlendMode::ERASE, none, 0x00123456},
      {0x80000000, 0xFF123456, BlendMode::ALPHA, none, 0x80123456},
      {0xFF804020, 0xFF000000, BlendMode::NORMAL, ColorTransform(0.5, 1, 1, 1, 0, 16, 0, 0),
       0xFF405020},
      {0xFFFFFFFF, 0x00000000, BlendMode::NORMAL, ColorTransform(1, 1, 1, 0.5), 0x7FFFFFFF},
  };
  for (const auto& c : cases) {
    auto src = gx::make<BitmapData>(1, 1, true, c.src);
    auto dst = gx::make<BitmapData>(1, 1, true, c.dst);
    dst->draw(*src, nullptr, &c.ct, c.mode);
    EXPECT_EQ(dst->getPixel32(0, 0), c.want)
        << std::hex << c.src << " on " << c.dst << " mode " << static_cast<int>(c.mode);
  }
}

TEST(BitmapDrawTest, DrawingABitmapIntoItselfReadsTheOldPixels) {
  auto bmp = pattern(4, 1);
  // Taken before drawing, since the draw overwrites the pixels it is checked against. Column 0 is
  // not covered by the shifted picture and must keep its value.
  auto before = bmp->clone();
  const Matrix shift(1, 0, 0, 1, 1, 0);
  bmp->draw(*bmp, &shift);
  EXPECT_EQ(bmp->getPixel32(0, 0), before->getPixel32(0, 0));
  for (int x = 1; x < 4; ++x) EXPECT_EQ(bmp->getPixel32(x, 0), before->getPixel32(x - 1, 0));
}

TEST(BitmapDrawTest, SmoothingMixesNeighbouringPixels) {
  auto src = gx::make<BitmapData>(2, 1, true, 0xFF000000u);
  src->setPixel32(1, 0, 0xFFFFFFFFu);
  // Each source pixel becomes four target pixels. Smoothed, the centre of column 4 falls at 4.5 /
  // 4 = 1.125 in the source, 0.625 of the way from the first pixel's centre to the second's, so a
  // grey near 0x9F is expected. Columns 0 and 7 lie beyond those centres and stay pure.
  const Matrix wide(4, 0, 0, 1, 0, 0);
  auto sharp = gx::make<BitmapData>(8, 1, true, 0u);
  sharp->draw(*src, &wide);
  auto smooth = gx::make<BitmapData>(8, 1, true, 0u);
  smooth->draw(*src, &wide, nullptr, BlendMode::NORMAL, nullptr, true);
  for (int x = 0; x < 8; ++x) EXPECT_EQ(sharp->getPixel32(x, 0), x < 4 ? 0xFF000000u : 0xFFFFFFFFu);
  EXPECT_EQ(smooth->getPixel32(0, 0), 0xFF000000u);
  EXPECT_EQ(smooth->getPixel32(7, 0), 0xFFFFFFFFu);
  for (int x = 1; x < 8; ++x)
    EXPECT_GE(smooth->getPixel32(x, 0) & 0xFF, smooth->getPixel32(x - 1, 0) & 0xFF);
  const std::uint32_t mid = smooth->getPixel32(4, 0) & 0xFF;
  EXPECT_GT(mid, 0x40u);
  EXPECT_LT(mid, 0xC0u);
}

// A display object is drawn in its own coordinates: its own position is
// left out, its children's positions count.
TEST(BitmapDrawTest, DisplayObjectsDrawWithoutTheirOwnTransform) {
  auto root = gx::make<Sprite>();
  // If either setting counted, the test would fail: x = 50 would push the child out of the 8 by 8
  // bitmap, and alpha 0.1 would fade it.
  root->x = 50;
  root->alpha = 0.1;
  auto child = gx::make<Shape>();
  child->x = 2;
  child->graphics->beginFill(0x00FF00);
  child->graphics->drawRect(0, 0, 2, 2);
  root->addChild(child);
  auto hidden = gx::make<Shape>();
  hidden->visible = false;
  hidden->graphics->beginFill(0xFF0000);
  hidden->graphics->drawRect(0, 0, 8, 8);
  // Added last, it lies above the green child and would cover the whole target in red if invisible
  // children were drawn.
  root->addChild(hidden);

  auto dst = gx::make<BitmapData>(8, 8, true, 0u);
  // The offset of 1 adds to the child's x of 2, so the square lands on columns 3 and 4 and rows 1
  // and 2.
  const Matrix at(1, 0, 0, 1, 1, 1);
  dst->draw(*root, &at);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) {
      const bool inside = x >= 3 && x < 5 && y >= 1 && y < 3;
      EXPECT_EQ(dst->getPixel32(x, y), inside ? 0xFF00FF00u : 0u) << x << "," << y;
    }
}

// Two overlapping opaque squares faded to half: the overlap is as faded as
// the rest, because the object is faded as one picture.
TEST(BitmapDrawTest, ObjectIsTransformedAndBlendedAsOnePicture) {
  auto shape = gx::make<Shape>();
  shape->graphics->beginFill(0xFF0000);
  shape->graphics->drawRect(0, 0, 4, 4);
  shape->graphics->drawRect(2, 0, 4, 4);
  auto dst = gx::make<BitmapData>(6, 4, true, 0u);
  const ColorTransform fade(1, 1, 1, 0.5);
  // Fading each square by itself would make the overlap in columns 2 and 3 about three quarters
  // opaque, near 0xBF. Faded as a whole it is 0x7F like the rest.
  dst->draw(*shape, nullptr, &fade);
  EXPECT_EQ(dst->getPixel32(0, 0), 0x7FFF0000u);
  EXPECT_EQ(dst->getPixel32(3, 0), 0x7FFF0000u);
  EXPECT_EQ(dst->getPixel32(5, 3), 0x7FFF0000u);

  auto lit = gx::make<BitmapData>(6, 4, true, 0xFF000080u);
  lit->draw(*shape, nullptr, nullptr, BlendMode::ADD);
  EXPECT_EQ(lit->getPixel32(3, 0), 0xFFFF0080u);
}

// A picture with a transparent corner, turned by 30 degrees about its
// centre and tinted, once sampled nearest and once smoothly, side by side.
// The golden image is tests/data/draw_rotated_tinted.png; set
// KESTRANE_UPDATE_GOLDEN to write it anew after an intended change.
TEST(BitmapDrawTest, RotatedTintedBitmapMatchesTheGoldenImage) {
  auto src = gx::make<BitmapData>(12, 8, true, 0u);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 12; ++x) {
      // Leaves out the six pixels of the top left corner. Red changes between left and right and
      // green between top and bottom, so a flip or a wrong turn shows, while blue alternates to
      // bring out the smoothing.
      if (x + y < 3) continue;
      const std::uint32_t r = x < 6 ? 0xF0 : 0x30, g = y < 4 ? 0xE0 : 0x40;
      const std::uint32_t b = (x + y) % 2 ? 0xFF : 0x20;
      src->setPixel32(x, y, 0xFF000000u | r << 16 | g << 8 | b);
    }
  auto out = gx::make<BitmapData>(40, 20, true, 0u);
  const ColorTransform tint(1, 0.6, 0.3, 0.9, 0, 0, 20, 0);
  for (int panel = 0; panel < 2; ++panel) {
    // The order matters: the centre of the 12 by 8 picture goes to the origin, is turned there,
    // and then moves to (10, 10) or (30, 10). Its corners lie about 7.2 from the centre, so each
    // turned picture stays inside its own 20 by 20 half.
    Matrix m;
    m.translate(-6, -4);
    m.rotate(30 * std::numbers::pi / 180);
    m.translate(10 + panel * 20, 10);
    out->draw(*src, &m, &tint, BlendMode::NORMAL, nullptr, panel == 1);
  }
  const std::string golden = std::string(KESTRANE_TEST_DATA) + "/draw_rotated_tinted.png";
  // Writing comes before loading, so an update run compares the picture with the file it has just
  // saved. Setting the variable to any value is enough.
  if (std::getenv("KESTRANE_UPDATE_GOLDEN")) out->savePNG(golden);
  auto want = BitmapData::fromFile(golden);
  ASSERT_EQ(want->width(), out->width());
  ASSERT_EQ(want->height(), out->height());
  for (int y = 0; y < out->height(); ++y)
    for (int x = 0; x < out->width(); ++x)
      ASSERT_EQ(out->getPixel32(x, y), want->getPixel32(x, y)) << x << "," << y;
}

}  // namespace
