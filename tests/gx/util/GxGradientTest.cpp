#include "gx/util/GxGradient.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "../GraphicsFixture.h"
#include "gx/GxGFrontEnds.h"
#include "gx/GxSprite.h"

namespace {

using gx::util::GxGradient;
using platform::BitmapData;

class GxGradientTest : public gxtest::GraphicsFixture {};

int channel(std::int32_t color, int shift) {
  return static_cast<int>((static_cast<std::uint32_t>(color) >> shift) & 0xFF);
}

TEST_F(GxGradientTest, FillParametersSpreadTheStops) {
  struct Case {
    std::vector<std::int32_t> colors;
    std::vector<std::int32_t> ratio;
  } cases[] = {
      {{1}, {0, 255}},
      {{1, 2}, {0, 255}},
      {{1, 2, 3}, {0, 127, 255}},
      {{1, 2, 3, 4}, {0, 85, 170, 255}},
      {{1, 2, 3, 4, 5}, {0, 63, 126, 189, 255}},
      {{1, 2, 3, 4, 5, 6}, {0, 51, 102, 153, 204, 255}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(GxGradient::createGradientMatrix(4, 8, c.colors).ratio, c.ratio);
  auto fill = GxGradient::createGradientMatrix(
      4, 8, {static_cast<std::int32_t>(0x80FFFFFF), static_cast<std::int32_t>(0xFF000000)}, 2);
  EXPECT_EQ(fill.alpha, (std::vector<double>{128 / 255.0, 1.0}));
  // The box: four wide, a band of four rows tall, turned a quarter.
  EXPECT_EQ(fill.matrix.transformPoint(platform::Point(0, 0)), platform::Point(2, 2));
  EXPECT_NEAR(fill.matrix.transformPoint(platform::Point(819.2, 0)).y, 4, 1e-9);
}

// Red through green to blue over nine rows: every row lies on the straight
// line between the two stops around it (within rounding), first colour at
// the top.
TEST_F(GxGradientTest, RowsFollowTheColourRamp) {
  const std::vector<std::int32_t> colors = {static_cast<std::int32_t>(0xFFFF0000),
                                            static_cast<std::int32_t>(0xFF00FF00),
                                            static_cast<std::int32_t>(0x800000FF)};
  const auto rows = GxGradient::createGradientArray(1, 9, colors);
  ASSERT_EQ(rows.size(), 9u);
  for (int y = 0; y < 9; ++y) {
    const double ratio = (y + 0.5) / 9 * 255;
    const int from = ratio < 127 ? 0 : 1;
    const double f = from == 0 ? ratio / 127 : (ratio - 127) / 128;
    for (int shift : {0, 8, 16, 24}) {
      const double want = channel(colors[from], shift) +
                          (channel(colors[from + 1], shift) - channel(colors[from], shift)) * f;
      EXPECT_NEAR(channel(rows[y], shift), want, 1.0) << "row " << y << " shift " << shift;
    }
  }
  // Bands of three rows; the seventh row is past the last whole band.
  const auto banded = GxGradient::createGradientArray(3, 7, colors, 3);
  ASSERT_EQ(banded.size(), 7u);
  EXPECT_EQ(banded[0], banded[2]);
  EXPECT_EQ(banded[3], banded[5]);
  EXPECT_NE(banded[0], banded[3]);
  EXPECT_EQ(banded[6], 0);
  // A band taller than the gradient leaves it all transparent; a chunk size
  // of 0 is a smooth gradient rather than a division by zero.
  EXPECT_EQ(GxGradient::createGradientArray(1, 2, colors, 5), (std::vector<std::int32_t>{0, 0}));
  EXPECT_EQ(GxGradient::createGradientArray(1, 9, colors, 0), rows);
}

TEST_F(GxGradientTest, BitmapsAreSharedThroughTheCacheByKey) {
  const std::vector<std::int32_t> bw = {static_cast<std::int32_t>(0xFFFFFFFF),
                                        static_cast<std::int32_t>(0xFF000000)};
  const std::string key =
      "Gradient: 1 x 3, colors: [16777215_255, 0_255, ], chunkSize: 1, rotation: 90";
  EXPECT_EQ(GxGradient::getKey(1, 3, bw, 1, 90), key);
  auto first = GxGradient::createGradientBitmapData(1, 3, bw);
  EXPECT_TRUE(gx::GxG::bitmap->checkCache(key));
  EXPECT_EQ(gx::GxG::bitmap->get(key)->bitmap.get(), first.get());
  // The interpolation is not part of the key: the first drawing is reused.
  EXPECT_EQ(GxGradient::createGradientBitmapData(1, 3, bw, 1, 90, false).get(), first.get());
  auto tiny = GxGradient::createGradientBitmapData(0, -4, bw);
  EXPECT_EQ(tiny->width(), 1);
  EXPECT_EQ(tiny->height(), 1);
  EXPECT_TRUE(gx::GxG::bitmap->checkCache(GxGradient::getKey(1, 1, bw, 1, 90)));
}

TEST_F(GxGradientTest, OverlaysStayInsideTheirTarget) {
  const std::vector<std::int32_t> half = {static_cast<std::int32_t>(0x80FF0000),
                                          static_cast<std::int32_t>(0x80FF0000)};
  auto dest = gx::make<BitmapData>(4, 4, true, 0xFF0000FFu);
  GxGradient::overlayGradientOnBitmapData(dest.get(), 10, 2, half, 1, 3);
  // The gradient is as wide as the target (4), laid from x = 1 by its alpha;
  // its second row and last column fall outside.
  EXPECT_TRUE(gx::GxG::bitmap->checkCache(GxGradient::getKey(4, 2, half, 1, 90)));
  EXPECT_EQ(dest->getPixel32(0, 3), 0xFF0000FFu);
  EXPECT_EQ(dest->getPixel32(1, 3), 0xFF80007Fu);
  EXPECT_EQ(dest->getPixel32(3, 3), 0xFF80007Fu);
  EXPECT_EQ(dest->getPixel32(1, 2), 0xFF0000FFu);

  auto sprite = gx::make<gx::GxSprite>();
  sprite->makeGraphic(4, 4, static_cast<std::int32_t>(0xFF000000));
  const std::vector<std::int32_t> white = {static_cast<std::int32_t>(0xFFFFFFFF),
                                           static_cast<std::int32_t>(0xFFFFFFFF)};
  GxGradient::overlayGradientOnGxSprite(sprite.get(), 8, 2, white, 0, 1);
  auto pixels = sprite->get_pixels();
  EXPECT_EQ(pixels->getPixel32(0, 0), 0xFF000000u);
  EXPECT_EQ(pixels->getPixel32(3, 1), 0xFFFFFFFFu);
  EXPECT_EQ(pixels->getPixel32(3, 2), 0xFFFFFFFFu);
  EXPECT_EQ(pixels->getPixel32(3, 3), 0xFF000000u);
  sprite->destroy();

  auto shown = GxGradient::createGradientGxSprite(2, 6, white);
  EXPECT_EQ(shown->frameWidth, 2);
  EXPECT_EQ(shown->frameHeight, 6);
  EXPECT_EQ(shown->get_pixels()->getPixel32(1, 5), 0xFFFFFFFFu);
  shown->destroy();
}

}  // namespace
