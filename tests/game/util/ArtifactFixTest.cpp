#include "game/util/ArtifactFix.h"

#include <gtest/gtest.h>

#include "game/GameFixture.h"
#include "gx/GxGFrontEnds.h"
#include "gx/GxSprite.h"
#include "gx/system/frontEnds/BitmapFrontEnd.h"

namespace {

using game::util::ArtifactFix;
using platform::BitmapData;

// A sheet in which every pixel is opaque and tells where it lies:
// 0xFF00xxyy.
gx::Ref<BitmapData> codedSheet(std::int32_t width, std::int32_t height) {
  auto sheet = gx::make<BitmapData>(width, height, true, 0u);
  for (std::int32_t y = 0; y < height; ++y)
    for (std::int32_t x = 0; x < width; ++x)
      sheet->setPixel32(x, y, 0xFF000000u | static_cast<std::uint32_t>(x << 8 | y));
  return sheet;
}

// The padded copy's background: transparent white.
constexpr std::uint32_t CLEAR = 0x00FFFFFF;

std::uint32_t coded(std::int32_t x, std::int32_t y) {
  return 0xFF000000u | static_cast<std::uint32_t>(x << 8 | y);
}

class ArtifactFixTest : public gametest::GameFixture {
 protected:
  // The padded copy of a coded sheet cached under key.
  static gx::Ref<gx::util::loaders::TextureRegion> pad(const std::string& key, std::int32_t width,
                                                       std::int32_t height, std::int32_t w,
                                                       std::int32_t h) {
    gx::GxG::bitmap->add(gx::Dynamic(codedSheet(width, height)), false, key);
    return ArtifactFix::artifactFix(gx::Dynamic(key), w, h);
  }
  static const BitmapData& padded(const std::string& key) {
    return *gx::GxG::bitmap->get("fixed_" + key)->bitmap;
  }
};

TEST_F(ArtifactFixTest, FramesSitInTheirOwnCellsRingedByTheirEdges) {
  // The level's tile sheet: 5 x 6 tiles of 16 x 16.
  pad("tiles", 80, 96, 16, 16);
  const BitmapData& copy = padded("tiles");
  EXPECT_EQ(copy.width(), 100);
  EXPECT_EQ(copy.height(), 120);
  for (std::int32_t n = 0; n < 30; ++n) {
    const std::int32_t i = n % 5, j = n / 5;
    const std::int32_t sx = i * 16, sy = j * 16;
    const std::int32_t x0 = 1 + i * 18, y0 = 1 + j * 18;
    for (std::int32_t k = 0; k < 16; ++k) {
      for (std::int32_t m = 0; m < 16; ++m)
        ASSERT_EQ(copy.getPixel32(x0 + m, y0 + k), coded(sx + m, sy + k)) << n;
      EXPECT_EQ(copy.getPixel32(x0 - 1, y0 + k), coded(sx, sy + k)) << n;        // first column
      EXPECT_EQ(copy.getPixel32(x0 + 16, y0 + k), coded(sx + 15, sy + k)) << n;  // last column
      EXPECT_EQ(copy.getPixel32(x0 + k, y0 - 1), coded(sx + k, sy)) << n;        // first row
      EXPECT_EQ(copy.getPixel32(x0 + k, y0 + 16), coded(sx + k, sy + 15)) << n;  // last row
    }
    for (auto [cx, cy] :
         {std::pair{x0 - 1, y0 - 1}, {x0 + 16, y0 - 1}, {x0 - 1, y0 + 16}, {x0 + 16, y0 + 16}})
      EXPECT_EQ(copy.getPixel32(cx, cy), CLEAR) << n << " corner";
  }
  // Tile 7 (column 2, row 1) lands at (37, 19); the spare area stays clear.
  EXPECT_EQ(copy.getPixel32(37, 19), coded(32, 16));
  EXPECT_EQ(copy.getPixel32(36, 25), coded(32, 22));
  EXPECT_EQ(copy.getPixel32(95, 50), CLEAR);
  EXPECT_EQ(copy.getPixel32(50, 115), CLEAR);
}

TEST_F(ArtifactFixTest, FrameNumbersMatchTheSourceGridForWideSheets) {
  // Ten columns of 16 x 16 in two rows (a partial column and row beyond):
  // frame n is source frame n whatever the width.
  auto region = pad("wide", 165, 40, 16, 16);
  ASSERT_NE(region, nullptr);
  auto sprite = gx::make<gx::GxSprite>();
  ArtifactFix::loadAnim(sprite.get(), gx::Dynamic("wide"), 16, 16);
  ASSERT_EQ(sprite->frames, 20);
  EXPECT_EQ(sprite->width, 16);
  EXPECT_EQ(sprite->height, 16);
  const BitmapData& copy = padded("wide");
  EXPECT_EQ(copy.width(), 10 * 20);  // the partial column is dropped
  EXPECT_EQ(copy.height(), 2 * 20);
  for (std::int32_t n = 0; n < 20; ++n) {
    const auto& rect = sprite->framesData->frames[static_cast<std::size_t>(n)]->frame;
    ASSERT_TRUE(rect.has_value());
    EXPECT_EQ(rect->x, 1 + (n % 10) * 18) << n;
    EXPECT_EQ(rect->y, 1 + (n / 10) * 18) << n;
    EXPECT_EQ(rect->width, 16);
    EXPECT_EQ(rect->height, 16);
    EXPECT_EQ(
        copy.getPixel32(static_cast<std::int32_t>(rect->x), static_cast<std::int32_t>(rect->y)),
        coded((n % 10) * 16, (n / 10) * 16))
        << n;
  }
  sprite->destroy();
}

TEST_F(ArtifactFixTest, TheCopyIsMadeOncePerSheet) {
  // A strip of 16 x 4 frames: each reads its own rectangle of the source.
  auto first = pad("strip", 64, 4, 16, 4);
  const BitmapData* copy = gx::GxG::bitmap->get("fixed_strip")->bitmap.get();
  for (std::int32_t i = 0; i < 4; ++i)
    EXPECT_EQ(copy->getPixel32(1 + i * 18 + 3, 1 + 2), coded(16 * i + 3, 2)) << i;
  auto second = ArtifactFix::artifactFix(gx::Dynamic("strip"), 16, 4);
  EXPECT_EQ(gx::GxG::bitmap->get("fixed_strip")->bitmap.get(), copy);
  EXPECT_NE(first.get(), second.get());
  EXPECT_EQ(ArtifactFix::toNewCoord(3, 16, 1), 55);
  // A graphic that gives no bitmap gives no region.
  EXPECT_EQ(ArtifactFix::artifactFix(gx::Dynamic("assets/images/none.png"), 16, 16), nullptr);
}

}  // namespace
