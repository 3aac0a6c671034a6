#include <gtest/gtest.h>

#include "TilemapFixture.h"
#include "gx/tile/GxTileblock.h"
#include "gx/util/GxRandom.h"

namespace {

using gx::Ref;
using gx::tile::GxTileblock;
using gx::util::GxRandom;

using GxTileblockTest = gxtest::GraphicsFixture;

TEST_F(GxTileblockTest, ANewBlockIsATransparentImmovableRectangleThatIsNotUpdated) {
  auto block = gx::make<GxTileblock>(10, 20, 50, 30);
  EXPECT_FALSE(block->active);
  EXPECT_TRUE(block->visible);
  EXPECT_TRUE(block->immovable);
  EXPECT_FALSE(block->moves);
  EXPECT_DOUBLE_EQ(block->width, 50);
  EXPECT_EQ(block->get_pixels()->getPixel32(25, 15), 0u);
  block->loadTiles(nullptr);
  block->loadTiles(gx::Dynamic("assets/no/such/tiles.png"));
  EXPECT_DOUBLE_EQ(block->width, 50);  // nothing loaded, nothing changed
  block->destroy();
}

// Tile k of tileStrip() is one colour; the block's places, row by row, are
// read back against the generator's own sequence from the same seed.
TEST_F(GxTileblockTest, PlacesAreFilledInRowOrderFromTheGlobalGenerator) {
  auto block = gx::make<GxTileblock>(0, 0, 50, 30);
  Ref<gx::util::loaders::CachedGraphics> before = block->cachedGraphics;
  GxRandom::set_globalSeed(4242);
  block->loadTiles(gx::Dynamic(tiletest::tileStrip()), 16, 16, 2);
  EXPECT_DOUBLE_EQ(block->width, 64);  // grown to whole tiles
  EXPECT_DOUBLE_EQ(block->height, 32);
  EXPECT_NE(block->cachedGraphics, before);

  GxRandom::set_globalSeed(4242);
  int filled = 0;
  for (int row = 0; row < 2; ++row) {
    for (int column = 0; column < 4; ++column) {
      SCOPED_TRACE(testing::Message() << column << "," << row);
      const std::uint32_t got = block->get_pixels()->getPixel32(column * 16 + 8, row * 16 + 8);
      if (GxRandom::nextFloat() * 6 <= 2) {
        EXPECT_EQ(got, 0u);
        continue;
      }
      ++filled;
      EXPECT_EQ(got, tiletest::TILE_COLOURS[static_cast<std::size_t>(GxRandom::intRanged(0, 3))]);
    }
  }
  EXPECT_GT(filled, 0);
  block->destroy();
}

TEST_F(GxTileblockTest, AWholeBlockKeepsItsGraphicAndIsClearedFirst) {
  auto block = gx::make<GxTileblock>(0, 0, 64, 32);
  Ref<gx::util::loaders::CachedGraphics> before = block->cachedGraphics;
  block->get_pixels()->fillRect(block->get_pixels()->rect(), 0xFF123456u);
  // With many empties most places stay empty, and those are clear again.
  GxRandom::set_globalSeed(7);
  block->loadTiles(gx::Dynamic(tiletest::tileStrip()), 16, 16, 1000);
  EXPECT_EQ(block->cachedGraphics, before);
  EXPECT_DOUBLE_EQ(block->width, 64);
  int clear = 0;
  for (int p = 0; p < 8; ++p)
    clear += block->get_pixels()->getPixel32((p % 4) * 16 + 8, (p / 4) * 16 + 8) == 0u;
  EXPECT_GE(clear, 7);
  EXPECT_NE(block->get_pixels()->getPixel32(0, 0), 0xFF123456u);
  block->destroy();

  // Without empties every place gets a tile; with as many empties as tiles
  // about half stay empty.
  auto big = gx::make<GxTileblock>(0, 0, 512, 512);
  GxRandom::set_globalSeed(99);
  big->loadTiles(gx::Dynamic(tiletest::tileStrip()), 16, 16, 4);
  int empty = 0;
  for (int p = 0; p < 32 * 32; ++p)
    empty += big->get_pixels()->getPixel32((p % 32) * 16 + 8, (p / 32) * 16 + 8) == 0u;
  EXPECT_GT(empty, 400);
  EXPECT_LT(empty, 624);
  big->loadTiles(gx::Dynamic(tiletest::tileStrip()), 16, 16, 0);
  empty = 0;
  for (int p = 0; p < 32 * 32; ++p)
    empty += big->get_pixels()->getPixel32((p % 32) * 16 + 8, (p / 32) * 16 + 8) == 0u;
  EXPECT_EQ(empty, 0);
  big->destroy();
}

}  // namespace
