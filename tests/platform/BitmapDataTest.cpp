/*
 * Builds small bitmaps, changes them through the pixel, fill, copy, transform and file calls, and
 * checks exact ARGB values read back with getPixel32. Colours are written as 0xAARRGGBB with
 * straight alpha, so a pixel's colour can be read apart from how transparent it is. Much of the
 * checking sits at the edges: rectangles reaching past the bitmap, a bitmap copied onto itself,
 * and calls on a disposed one. The tests share no state apart from the temp directory, where the
 * PNG test writes its files.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/BitmapData.h"
#include "platform/PixelBlend.h"
#include "runtime/Error.h"
#include "runtime/Make.h"

namespace {

using platform::BitmapData;
using platform::ColorTransform;
using platform::Point;
using platform::Rectangle;

// The fixed prefix keeps these names apart from other files in the shared temp directory. The PNG
// test needs that for missing.png, which must not exist, and it removes the files it writes
// itself.
std::string tempPath(const std::string& name) {
  return (std::filesystem::temp_directory_path() / ("kestrane_platform_" + name)).string();
}

TEST(BitmapDataTest, ConstructionRejectsBadSizesClearly) {
  struct Case {
    int w, h;
  };
  // Zero width, zero height, a negative side and one pixel past the largest side. ADD_FAILURE is
  // reached only when make did not throw, and it lets the loop go on to the next size.
  for (Case c : {Case{0, 5}, Case{5, 0}, Case{-1, 4}, Case{BitmapData::MAX_SIZE + 1, 1}}) {
    try {
      gx::make<BitmapData>(c.w, c.h);
      ADD_FAILURE() << c.w << " x " << c.h << " was accepted";
    } catch (const gx::Error& e) {
      EXPECT_NE(std::string(e.what()).find("Invalid BitmapData size"), std::string::npos);
    }
  }
}

TEST(BitmapDataTest, DefaultsAndOpaqueBitmapsKeepFullAlpha) {
  auto white = gx::make<BitmapData>(2, 2);
  EXPECT_EQ(white->getPixel32(1, 1), 0xFFFFFFFFu);  // default fill is opaque white
  // The third argument false makes a bitmap without alpha. The alpha byte handed in is ignored and
  // stored as 0xFF, both for the fill colour here and for setPixel32 below, where 0x10 becomes
  // 0xFF.
  auto opaque = gx::make<BitmapData>(2, 2, false, 0x00123456u);
  EXPECT_EQ(opaque->getPixel32(0, 0), 0xFF123456u);
  opaque->setPixel32(1, 1, 0x10ABCDEFu);
  EXPECT_EQ(opaque->getPixel32(1, 1), 0xFFABCDEFu);
  EXPECT_EQ(opaque->getPixel(1, 1), 0xABCDEFu);
  auto clear = gx::make<BitmapData>(2, 2, true, 0x00000000u);
  clear->setPixel32(0, 1, 0x80FF0000u);
  EXPECT_EQ(clear->getPixel32(0, 1), 0x80FF0000u);
  // Outside the bitmap: reads give 0, writes do nothing.
  clear->setPixel32(2, 0, 0xFFFFFFFFu);
  clear->setPixel32(-1, 0, 0xFFFFFFFFu);
  EXPECT_EQ(clear->getPixel32(2, 0), 0u);
  EXPECT_EQ(clear->getPixel32(-1, -1), 0u);
}

TEST(BitmapDataTest, CopyPixelsReplacesOrMerges) {
  struct Case {
    std::uint32_t src, dst;
    bool merge;
    std::uint32_t want;
  };
  // The half case by numbers: source alpha is 0x80, 128 of 255, so red gives 128 (0x80), blue
  // keeps 127 of its 255 (0x7F), and the alphas add up to 128 + 127 = 255.
  const Case cases[] = {
      {0x00FF0000, 0xFF0000FF, false, 0x00FF0000},  // replace takes alpha too
      {0x00FF0000, 0xFF0000FF, true, 0xFF0000FF},   // a clear pixel leaves the target
      {0xFFFF0000, 0xFF0000FF, true, 0xFFFF0000},   // an opaque pixel covers it
      {0x80FF0000, 0xFF0000FF, true, 0xFF80007F},   // half over opaque
      {0x80FF0000, 0x00000000, true, 0x80FF0000},   // over nothing keeps its colour
  };
  for (const auto& c : cases) {
    auto src = gx::make<BitmapData>(1, 1, true, c.src);
    auto dst = gx::make<BitmapData>(1, 1, true, c.dst);
    dst->copyPixels(*src, src->rect(), Point(), nullptr, nullptr, c.merge);
    EXPECT_EQ(dst->getPixel32(0, 0), c.want) << std::hex << c.src << " onto " << c.dst;
  }
}

TEST(BitmapDataTest, CopyPixelsClipsBothSidesAndHandlesOverlap) {
  auto src = gx::make<BitmapData>(4, 1, true, 0u);
  // The blue byte holds the pixel's own x, so a value read back tells which source column it came
  // from.
  for (int x = 0; x < 4; ++x) src->setPixel32(x, 0, 0xFF000000u | x);
  auto dst = gx::make<BitmapData>(4, 1, true, 0u);
  // A source rectangle reaching past the source and a target off the left.
  dst->copyPixels(*src, Rectangle(1, 0, 10, 1), Point(-1, 0));
  // The source rectangle is cut to columns 1 to 3. Shifted to start at -1, column 1 falls off the
  // left, column 2 lands on 0 and column 3 on 1. Target column 2 gets nothing and stays clear.
  EXPECT_EQ(dst->getPixel32(0, 0), 0xFF000002u);
  EXPECT_EQ(dst->getPixel32(1, 0), 0xFF000003u);
  EXPECT_EQ(dst->getPixel32(2, 0), 0u);

  // Onto itself, shifted right by one: every pixel moves, none smears.
  src->copyPixels(*src, Rectangle(0, 0, 3, 1), Point(1, 0));
  // A plain left-to-right copy in place would carry pixel 0 along the row and leave 0xFF000000 in
  // column 3 as well. The value from column 2 there shows that the old pixels were read.
  EXPECT_EQ(src->getPixel32(1, 0), 0xFF000000u);
  EXPECT_EQ(src->getPixel32(3, 0), 0xFF000002u);

  // An alpha bitmap scales the source's alpha.
  auto mask = gx::make<BitmapData>(1, 1, true, 0x80000000u);
  auto a = gx::make<BitmapData>(1, 1, true, 0xFFFFFFFFu);
  auto b = gx::make<BitmapData>(1, 1, true, 0u);
  b->copyPixels(*a, a->rect(), Point(), mask.get(), nullptr, false);
  EXPECT_EQ(b->getPixel32(0, 0), 0x80FFFFFFu);
}

// A colour transform of runs and changes of colour, a clear pixel first, gives
// every pixel what the transform gives it alone, on a bitmap with alpha and
// on one without.
TEST(BitmapDataTest, ColorTransformGivesEachPixelItsOwnResultAcrossRuns) {
  // The colour 0x80FF4020 comes back after another run, and clear pixels stand at the start, in
  // the middle and at the end, so a result kept from an earlier pixel shows up if it is used for
  // the wrong colour.
  const std::vector<std::uint32_t> row = {0u,          0x80FF4020u, 0x80FF4020u, 0u,
                                          0xFF102030u, 0xFF102030u, 0x80FF4020u, 0u};
  // Multipliers come first, then offsets. For 0x80FF4020 green is 64 - 100 and blue 32 - 42, both
  // below zero, so clamping is tested too, while alpha 128 * 0.8 falls to about 102.
  const ColorTransform trail(1, 1, 1, 0.8, 0, -100, -42, 0);
  for (const bool transparent : {true, false}) {
    SCOPED_TRACE(transparent);
    const auto width = static_cast<std::int32_t>(row.size());
    auto bmp = gx::make<BitmapData>(width, 2, transparent, 0u);
    for (std::int32_t x = 0; x < width; ++x) bmp->setPixel32(x, 0, row[x]);
    // Read back from the bitmap, not taken from row, because the bitmap without alpha has already
    // stored every pixel with alpha 0xFF. The push order must stay row by row to suit the index y
    // * width + x below.
    std::vector<std::uint32_t> before;
    for (std::int32_t y = 0; y < 2; ++y)
      for (std::int32_t x = 0; x < width; ++x) before.push_back(bmp->getPixel32(x, y));
    bmp->colorTransform(bmp->rect(), trail);
    for (std::int32_t y = 0; y < 2; ++y)
      for (std::int32_t x = 0; x < width; ++x) {
        std::uint32_t want = platform::PixelBlend::transform(trail, before[y * width + x]);
        // The transform alone would take alpha 255 down to 204; a bitmap without alpha must still
        // report 0xFF.
        if (!transparent) want |= 0xFF000000u;
        EXPECT_EQ(bmp->getPixel32(x, y), want) << x << ", " << y;
      }
  }
}

TEST(BitmapDataTest, FillColorTransformAndChannelCopy) {
  auto bmp = gx::make<BitmapData>(4, 4, true, 0xFF102030u);
  // Reaches far past the 4 by 4 bitmap, so only the lower right 2 by 2 pixels are filled, and (1,
  // 1) lies just outside them.
  bmp->fillRect(Rectangle(2, 2, 10, 10), 0x80FFFFFFu);
  EXPECT_EQ(bmp->getPixel32(1, 1), 0xFF102030u);
  EXPECT_EQ(bmp->getPixel32(3, 3), 0x80FFFFFFu);

  // Red 0x10 doubles to 0x20 and green 0x20 halves to 0x10.
  bmp->colorTransform(Rectangle(0, 0, 2, 2), ColorTransform(2, 0.5, 1, 1, 0, 0, 300, -16));
  EXPECT_EQ(bmp->getPixel32(0, 0), 0xEF2010FFu);  // blue clamps at 255, alpha drops by 16

  auto mask = gx::make<BitmapData>(4, 4, true, 0x00000000u);
  mask->setPixel32(0, 0, 0x40000000u);
  // Replaces alpha alone. The mask is clear except for 0x40 at (0, 0), so (3, 3) drops to alpha 0
  // yet keeps its white colour.
  bmp->copyChannel(*mask, mask->rect(), Point(), BitmapData::ALPHA, BitmapData::ALPHA);
  EXPECT_EQ(bmp->getPixel32(0, 0), 0x402010FFu);
  EXPECT_EQ(bmp->getPixel32(3, 3), 0x00FFFFFFu);
  // Source and target are the same bitmap: red 0x20 of (0, 0) becomes the blue of (1, 0), whose
  // other channels, alpha 0 included, stay as they were.
  bmp->copyChannel(*bmp, Rectangle(0, 0, 1, 1), Point(1, 0), BitmapData::RED, BitmapData::BLUE);
  EXPECT_EQ(bmp->getPixel32(1, 0), 0x00201020u);
  EXPECT_THROW(bmp->copyChannel(*mask, mask->rect(), Point(), 3, BitmapData::RED), gx::Error);
}

// A room with a wall: the fill stays on its side, and filling with the same
// colour (which would never end if taken naively) does nothing.
TEST(BitmapDataTest, FloodFillStopsAtOtherColours) {
  auto bmp = gx::make<BitmapData>(5, 3, true, 0xFF000000u);
  // The wall covers the full height of column 2, so no path leads round it from columns 0 and 1 to
  // columns 3 and 4.
  for (int y = 0; y < 3; ++y) bmp->setPixel32(2, y, 0xFFFFFFFFu);
  bmp->floodFill(0, 1, 0xFFFF0000u);
  EXPECT_EQ(bmp->getPixel32(1, 2), 0xFFFF0000u);
  EXPECT_EQ(bmp->getPixel32(2, 1), 0xFFFFFFFFu);
  EXPECT_EQ(bmp->getPixel32(3, 1), 0xFF000000u);
  bmp->floodFill(4, 0, 0xFF000000u);
  // The start point lies outside the 5 by 3 bitmap, so nothing is filled.
  bmp->floodFill(9, 9, 0xFF00FF00u);
  EXPECT_EQ(bmp->getPixel32(4, 0), 0xFF000000u);
}

TEST(BitmapDataTest, GetPixelsIsArgbBytesOfTheClippedRectangle) {
  auto bmp = gx::make<BitmapData>(2, 2, true, 0u);
  bmp->setPixel32(1, 0, 0x11223344u);
  bmp->setPixel32(1, 1, 0xAABBCCDDu);
  // Clipping leaves column 1 of both rows: two pixels of four bytes, top row first, alpha first in
  // each.
  EXPECT_EQ(bmp->getPixels(Rectangle(1, 0, 5, 5)),
            (std::vector<std::uint8_t>{0x11, 0x22, 0x33, 0x44, 0xAA, 0xBB, 0xCC, 0xDD}));
  EXPECT_TRUE(bmp->getPixels(Rectangle(3, 3, 1, 1)).empty());
}

TEST(BitmapDataTest, CloneIsIndependentAndDisposeIsIdempotent) {
  auto bmp = gx::make<BitmapData>(3, 3, true, 0xFF00FF00u);
  auto copy = bmp->clone();
  bmp->setPixel32(0, 0, 0u);
  EXPECT_EQ(copy->getPixel32(0, 0), 0xFF00FF00u);
  // A second dispose must do nothing. After it the bitmap is 0 wide, and the calls below must
  // neither throw nor change anything, whether it is the target or, in the last copy, the source.
  bmp->dispose();
  bmp->dispose();
  EXPECT_TRUE(bmp->disposed());
  EXPECT_EQ(bmp->width(), 0);
  bmp->setPixel32(0, 0, 1u);
  bmp->fillRect(Rectangle(0, 0, 3, 3), 1u);
  bmp->floodFill(0, 0, 1u);
  bmp->copyPixels(*copy, copy->rect(), Point());
  copy->copyPixels(*bmp, Rectangle(0, 0, 3, 3), Point());
  EXPECT_EQ(bmp->getPixel32(0, 0), 0u);
  EXPECT_EQ(copy->getPixel32(0, 0), 0xFF00FF00u);
}

TEST(BitmapDataTest, PngRoundTripAndBadFiles) {
  auto bmp = gx::make<BitmapData>(3, 2, true, 0u);
  bmp->setPixel32(0, 0, 0xFFFF0000u);
  // Half-transparent green checks that alpha and full-strength colour both survive the file.
  bmp->setPixel32(2, 1, 0x8000FF00u);
  std::string path = tempPath("roundtrip.png");
  bmp->savePNG(path);
  auto back = BitmapData::fromFile(path);
  EXPECT_EQ(back->width(), 3);
  EXPECT_EQ(back->height(), 2);
  EXPECT_EQ(back->getPixel32(0, 0), 0xFFFF0000u);
  EXPECT_EQ(back->getPixel32(2, 1), 0x8000FF00u);
  EXPECT_EQ(back->getPixel32(1, 1), 0u);
  std::remove(path.c_str());

  std::string corrupt = tempPath("corrupt.png");
  {
    // The data opens with the PNG signature, so looking at the first bytes is not enough to reject
    // it. The inner block closes the stream, which puts the bytes in the file before it is loaded.
    std::ofstream f(corrupt, std::ios::binary);
    f << "\x89PNG\r\n\x1a\n this is not an image";
  }
  for (const std::string& p : {tempPath("missing.png"), corrupt}) {
    try {
      BitmapData::fromFile(p);
      ADD_FAILURE() << p << " loaded";
    } catch (const gx::Error& e) {
      // The message must name the file that failed.
      EXPECT_NE(std::string(e.what()).find(p), std::string::npos) << e.what();
    }
  }
  std::remove(corrupt.c_str());
}

}  // namespace
