/*
 * Checks how a sheet cuts a bitmap into named tiles and how the resulting frames are shared and
 * painted. A Region describes a grid, and the sheet turns it into a collection of frames, reusing
 * both the collection and single tiles when the same rectangles come up again. The sheet can swap
 * its bitmap without renumbering tiles. Frames paint copies of their pixels, plain or mirrored,
 * which are kept until the sheet drops them.
 */
#include <gtest/gtest.h>

#include "gx/system/layer/Region.h"
#include "gx/system/layer/TileSheetData.h"
#include "platform/BitmapData.h"

namespace {

using gx::make;
using gx::system::layer::Region;
using gx::system::layer::TileSheetData;
using platform::BitmapData;
using platform::Point;
using platform::Rectangle;

TEST(TileSheetDataTest, GridFramesAreNamedCentredAndShared) {
  auto sheet = make<TileSheetData>(make<BitmapData>(64, 16));
  // The arguments come in pairs: start, tile size, spacing and area size. Here 64 / 16 gives four
  // tiles in one row.
  auto region = make<Region>(0, 0, 16, 16, 0, 0, 64, 16);
  auto frames = sheet->getSpriteSheetFrames(*region);
  EXPECT_EQ(frames->name, "16_16_0_0_64_16_0_0_8_8");
  ASSERT_EQ(frames->frames.size(), 4u);
  const char* names[] = {"0_0_16_16_8_8", "16_0_16_16_8_8", "32_0_16_16_8_8", "48_0_16_16_8_8"};
  for (int i = 0; i < 4; ++i) {
    auto& f = *frames->frames[i];
    EXPECT_EQ(f.name, names[i]);
    EXPECT_EQ(f.tileID, i);
    EXPECT_EQ(f.center->x, 8);
    EXPECT_EQ(f.sourceSize->y, 16);
  }
  EXPECT_EQ(sheet->getSpriteSheetFrames(*region), frames);
  // Overlapping grids share the frames of their common rectangles.
  auto half = sheet->getSpriteSheetFrames(*make<Region>(16, 0, 16, 16, 0, 0, 32, 16));
  // The second grid starts at x = 16, so its first tile is the rectangle that the first grid
  // already holds as tile 1.
  EXPECT_EQ(half->frames[0], frames->frames[1]);
  // The same rectangle with another centre is another tile.
  EXPECT_EQ(sheet->addTileRect(Rectangle(0, 0, 16, 16), Point(8, 8)), 0);
  // The four grid tiles have ids 0 to 3 and the overlapping grid added none, so the next new tile
  // is 4.
  EXPECT_EQ(sheet->addTileRect(Rectangle(0, 0, 16, 16), Point(0, 0)), 4);
}

TEST(TileSheetDataTest, RegionCountsAndSpacing) {
  struct Case {
    int width, tile, spacing, cols;
  } cases[] = {{64, 16, 0, 4}, {67, 16, 1, 4}, {64, 0, 0, 1}, {10, 16, 0, 0}};
  for (const auto& c : cases) {
    auto r = make<Region>(0, 0, c.tile, 0, c.spacing, 0, c.width, 8);
    EXPECT_EQ(r->get_numCols(), c.cols) << c.width << " " << c.tile;
  }
  auto sheet = make<TileSheetData>(make<BitmapData>(67, 16));
  auto frames = sheet->getSpriteSheetFrames(*make<Region>(0, 0, 16, 16, 1, 0, 67, 16));
  EXPECT_EQ(frames->frames[1]->frame->x, 17);
  // A tile larger than the area gives an empty collection, cached too.
  auto none = sheet->getSpriteSheetFrames(*make<Region>(0, 0, 32, 32, 0, 0, 16, 16));
  EXPECT_TRUE(none->frames.empty());
}

TEST(TileSheetDataTest, ContextRebuildKeepsTileIds) {
  auto sheet = make<TileSheetData>(make<BitmapData>(32, 16));
  auto frames = sheet->getSpriteSheetFrames(*make<Region>(0, 0, 16, 16, 0, 0, 32, 16));
  auto fresh = make<BitmapData>(32, 16);
  sheet->onContext(fresh);
  EXPECT_EQ(sheet->bitmap, fresh);
  EXPECT_EQ(sheet->tileSheet->numTiles, 2);
  // Frames made before the swap keep their ids, so the new tile sheet has to receive its tiles in
  // the old order or they would show the wrong picture.
  EXPECT_EQ(frames->frames[1]->tileID, 1);
  EXPECT_EQ(sheet->tileSheet->tileOrder[1], "16_0_16_16_8_8");
}

TEST(TileSheetDataTest, FrameCopiesArePlainOrMirroredAndDropped) {
  auto bmp = make<BitmapData>(4, 2, true, 0xFF000000u);
  bmp->setPixel32(0, 0, 0xFFFF0000u);
  auto sheet = make<TileSheetData>(bmp);
  // With a tile size of 0 the single frame covers the whole 4 x 2 area.
  auto f = sheet->getSpriteSheetFrames(*make<Region>(0, 0, 0, 0, 0, 0, 4, 2))->frames[0];
  auto plain = f->getBitmap();
  EXPECT_EQ(f->getBitmap(), plain);
  EXPECT_EQ(plain->getPixel32(0, 0), 0xFFFF0000u);
  // The red pixel at (0, 0) moves to x = 4 - 1 = 3 when mirrored horizontally, to y = 2 - 1 = 1
  // vertically, and to (3, 1) with both.
  EXPECT_EQ(f->getHReversedBitmap()->getPixel32(3, 0), 0xFFFF0000u);
  EXPECT_EQ(f->getVReversedBitmap()->getPixel32(0, 1), 0xFFFF0000u);
  EXPECT_EQ(f->getHVReversedBitmap()->getPixel32(3, 1), 0xFFFF0000u);
  bmp->setPixel32(0, 0, 0xFF00FF00u);
  sheet->destroyFrameBitmapDatas();
  EXPECT_TRUE(plain->disposed());
  // With the old copy dropped, the frame paints again from the sheet's bitmap and so picks up the
  // green written in between.
  EXPECT_EQ(f->getBitmap()->getPixel32(0, 0), 0xFF00FF00u);
}

// A frame kept after its sheet is freed paints a clear picture of its size;
// a destroyed frame paints none.
TEST(TileSheetDataTest, FrameKeptAfterItsSheetIsFreed) {
  // Declared outside the block so that the frame outlives the test's reference to the sheet.
  gx::Ref<gx::system::layer::frames::GxFrame> f;
  {
    auto sheet = make<TileSheetData>(make<BitmapData>(4, 2, true, 0xFFFFFFFFu));
    f = sheet->getSpriteSheetFrames(*make<Region>(0, 0, 0, 0, 0, 0, 4, 2))->frames[0];
  }
  auto painted = f->getHReversedBitmap();
  ASSERT_TRUE(painted);
  EXPECT_EQ(painted->width(), 4);
  EXPECT_EQ(painted->getPixel32(0, 0), 0u);
  f->destroy();
  EXPECT_EQ(f->paintOnBitmap(), nullptr);
}

}  // namespace
