/*
 * Checks which cells of a tilemap are sent to each camera, where they land on the screen, and with
 * what scale and alpha. The tests on TilemapTest build a map from CSV text, draw it and read back
 * the camera's flat list of numbers, so the length of the list and offsets into it show what was
 * drawn. Each camera has its own entry in `_buffers`, whose size and position describe the window
 * of cells in view. The last test renders a whole frame instead and compares pixels.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "TilemapFixture.h"
#include "gx/GxGFrontEnds.h"
#include "gx/GxState.h"
#include "gx/system/HeadlessRunner.h"
#include "gx/system/frontEnds/CameraFrontEnd.h"
#include "platform/Stage.h"
#include "support/Pixels.h"
#include "support/RenderFixture.h"

namespace {

using testsupport::near;

using gx::GxCamera;
namespace GxG = gx::GxG;
using gx::Ref;
using gx::tile::GxTilemap;
using tiletest::TilemapTest;

// Numbers per drawn tile: x and y on the screen, the tile ID, four scale terms and the alpha. A
// cell that is not drawn adds no record, so later records move up by one.
constexpr int RECORD = 8;

// Rows of `columns` cells, every cell value 1 except where `value` says.
std::string grid(int columns, int rows, int value = 1) {
  std::string csv;
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < columns; ++c) {
      if (c) csv += ',';
      csv += std::to_string(value);
    }
    // The break after the last row adds no extra row, because loading trims it: grid(20, 12) is 12
    // rows high.
    csv += "\n";
  }
  return csv;
}

using TilemapDrawTest = TilemapTest;

TEST_F(TilemapDrawTest, EachCameraGetsABufferSizedToItsView) {
  Ref<GxTilemap> map = csvMap(grid(20, 12));
  map->draw();
  ASSERT_EQ(map->_buffers.size(), 1u);
  const gx::tile::GxTilemapBuffer& b = *map->_buffers[0];
  EXPECT_EQ(b.columns, 20);  // min(ceil(320 / 16) + 1, 20)
  EXPECT_EQ(b.rows, 12);     // min(ceil(180 / 16) + 1, 12)
  EXPECT_DOUBLE_EQ(b.width, 320);
  EXPECT_DOUBLE_EQ(b.height, 192);
  EXPECT_TRUE(b.dirty);

  Ref<GxTilemap> narrow = csvMap(grid(8, 4));
  camera->scroll->set(-30, 0);
  // The map is smaller than the view both ways, so all 8 x 4 cells are drawn, and a negative
  // scroll does not move the window before column 0.
  EXPECT_EQ(drawn(*narrow, *camera).size(), 8u * 4 * RECORD);
  EXPECT_EQ(narrow->_buffers[0]->columns, 8);
  EXPECT_DOUBLE_EQ(narrow->_buffers[0]->x, 0);

  // A resize that changes the counts replaces the buffer; one that keeps
  // them keeps it.
  Ref<GxTilemap> wide = csvMap(grid(100, 40));
  wide->draw();
  Ref<gx::tile::GxTilemapBuffer> first = wide->_buffers[0];
  // The counts depend on the camera's size, still 320 x 180 here, and not on the game size passed
  // in. After setSize they grow from 21 columns to ceil(400 / 16) + 1 = 26.
  wide->onGameResize(640, 360);
  EXPECT_EQ(wide->_buffers[0], first);
  camera->setSize(400, 180);
  wide->onGameResize(800, 360);
  EXPECT_NE(wide->_buffers[0], first);
  EXPECT_EQ(wide->_buffers[0]->columns, 26);
}

TEST_F(TilemapDrawTest, TheWindowFollowsTheScrollAndStaysInsideTheMap) {
  Ref<GxTilemap> map = csvMap(grid(100, 12));
  const int columns = 21;  // ceil(320 / 16) + 1
  struct Case {
    double scrollX;
    int firstColumn;
    double firstX;
  };
  // Scroll 40 lies in column 2, which starts 8 pixels left of the view. Scroll -50 is held at
  // column 0, drawn at 50. Scroll 1500 would start at column 93, but a window of 21 must end at
  // column 100, so it starts at 79 and x is -236.
  for (const Case& c :
       {Case{40, 2, 2 * 16 - 40}, Case{-50, 0, 50}, Case{1500, 100 - columns, 79 * 16 - 1500}}) {
    SCOPED_TRACE(c.scrollX);
    camera->scroll->set(c.scrollX, 0);
    const std::vector<double> records = drawn(*map, *camera);
    ASSERT_EQ(records.size(), static_cast<std::size_t>(columns * 12 * RECORD));
    EXPECT_DOUBLE_EQ(records[0], c.firstX);
    EXPECT_DOUBLE_EQ(map->_buffers[0]->x, c.firstColumn * 16.0);
  }
  // The map's own position and scroll factor move it on the screen.
  camera->scroll->set(100, 0);
  map->setPosition(10, 5);
  map->scrollFactor->set(0.5, 0.5);
  // The view's left edge is at 50 - 10 = 40 in the map, inside column 2, so the result is -8.
  EXPECT_DOUBLE_EQ(drawn(*map, *camera)[0], 10 - 50 + 16 * 2);  // column 2 is the first seen
}

TEST_F(TilemapDrawTest, RecordsCarryTheTileScaleAndEachCellsOwnAlpha) {
  Ref<GxTilemap> map = csvMap(grid(20, 12));
  map->setTile(1, 0, 0);  // not drawn: the next record follows at once
  // Alphas are indexed by cell, row * 20 + column, so 37 is column 17 of row 1.
  map->tileInstanceAlphas[37] = 0.25;
  camera->set_alpha(0.5);  // plays no part in tile records
  std::vector<double> r = drawn(*map, *camera);
  ASSERT_EQ(r.size(), (20u * 12 - 1) * RECORD);
  const double* first = &r[0];
  const double* second = &r[RECORD];
  EXPECT_DOUBLE_EQ(second[0], 32);  // cell 2
  EXPECT_EQ(first[2], map->framesData->frames[1]->tileID);
  EXPECT_DOUBLE_EQ(first[3], 1.01);
  EXPECT_DOUBLE_EQ(first[4], 0);
  EXPECT_DOUBLE_EQ(first[5], 0);
  EXPECT_DOUBLE_EQ(first[6], 1.01);
  EXPECT_DOUBLE_EQ(first[7], 1);
  const double* cell37 = &r[(37 - 1) * RECORD];  // cell 1 is missing before it
  EXPECT_DOUBLE_EQ(cell37[0], 17 * 16);
  EXPECT_DOUBLE_EQ(cell37[1], 16);
  EXPECT_DOUBLE_EQ(cell37[7], 0.25);

  map->scale->set(2, 2);
  EXPECT_DOUBLE_EQ(map->width, 640);
  r = drawn(*map, *camera);
  // The factor 1.01 enlarges the tile only, giving 2 * 1.01; the spacing stays 2 * 16 = 32, which
  // puts cell 2 at 64.
  EXPECT_DOUBLE_EQ(r[3], 2.02);
  EXPECT_DOUBLE_EQ(r[RECORD + 0], 64);
  EXPECT_EQ(map->_buffers[0]->columns, 11);  // ceil(320 / 32) + 1
  map->tileScaleHack = 1.0;
  EXPECT_DOUBLE_EQ(drawn(*map, *camera)[6], 2);
}

TEST_F(TilemapDrawTest, PixelPerfectFloorsAndShakeMovesEveryRecord) {
  Ref<GxTilemap> map = csvMap(grid(20, 12));
  map->setPosition(10.7, -0.5);
  map->set_pixelPerfectRender(true);
  std::vector<double> r = drawn(*map, *camera);
  EXPECT_DOUBLE_EQ(r[0], 10);
  // Rounding goes down, not towards zero: -0.5 becomes -1.
  EXPECT_DOUBLE_EQ(r[1], -1);
  EXPECT_TRUE(map->_buffers[0]->pixelPerfectRender);
  map->set_pixelPerfectRender(false);
  // The setter reaches buffers that already exist; no draw comes between the two lines.
  EXPECT_FALSE(map->_buffers[0]->pixelPerfectRender);
  camera->_fxShakeOffset->set(3, -2);
  r = drawn(*map, *camera);
  EXPECT_DOUBLE_EQ(r[0], 13.7);
  EXPECT_DOUBLE_EQ(r[1], -2.5);
}

TEST_F(TilemapDrawTest, TwoCamerasKeepTwoBuffersAndAHiddenOneIsSkipped) {
  Ref<GxTilemap> map = csvMap(grid(40, 12));
  auto left = gx::make<GxCamera>(0.0, 0.0, 160, 180, 1.0);
  auto right = gx::make<GxCamera>(160.0, 0.0, 160, 180, 1.0);
  right->scroll->set(160, 0);
  map->set_cameras(std::make_shared<gx::CameraList>(gx::CameraList{left, right}));
  // The stacks must be emptied before each draw, or the positions below would not count that draw
  // alone.
  left->clearDrawStack();
  right->clearDrawStack();
  map->draw();
  ASSERT_EQ(map->_buffers.size(), 2u);
  // A view of 160 pixels needs ceil(160 / 16) + 1 = 11 columns; the right camera, scrolled by 160,
  // shows columns 10 to 20.
  EXPECT_EQ(map->_buffers[0]->columns, 11);
  EXPECT_EQ(left->_headOfDrawStack->position, 11 * 12 * RECORD);
  EXPECT_EQ(right->_headOfDrawStack->position, 11 * 12 * RECORD);
  EXPECT_DOUBLE_EQ(right->_headOfDrawStack->drawData[0], 0);  // column 10 at the view's edge

  left->set_visible(false);
  left->clearDrawStack();
  right->clearDrawStack();
  map->draw();
  EXPECT_EQ(left->_headOfDrawStack->position, 0);
  EXPECT_EQ(right->_headOfDrawStack->position, 11 * 12 * RECORD);
  left->destroy();
  right->destroy();
}

// Pixels through the whole frame: a 320 x 180 game in a 320 x 180 window.
using TilemapRenderTest = testsupport::RenderFixture;

TEST_F(TilemapRenderTest, AFadingCellIsDrawnAtItsAlphaInEveryCamera) {
  auto map = gx::make<GxTilemap>();
  map->loadMap(gx::Dynamic(grid(40, 12, 2)), gx::Dynamic(tiletest::tileStrip()), 16);
  // At scale 1 a tile covers exactly its own 16 pixels and does not spill into its neighbours.
  map->tileScaleHack = 1.0;
  map->setTile(3, 2, 1);
  map->tileInstanceAlphas[2 * 40 + 5] = 0.25;  // column 5, row 2
  run->state()->add(map);

  auto shot = shoot();
  EXPECT_TRUE(near(shot->getPixel32(3 * 16 + 8, 2 * 16 + 8), tiletest::TILE_COLOURS[1]));
  EXPECT_TRUE(near(shot->getPixel32(4 * 16 + 8, 2 * 16 + 8), tiletest::TILE_COLOURS[2]));
  EXPECT_TRUE(near(shot->getPixel32(5 * 16 + 8, 2 * 16 + 8), 0xFF000040u, 4));  // blue at 1/4

  // Two views side by side, the right one scrolled by 64: the same cells
  // show in both.
  GxG::cameras->reset(gx::make<GxCamera>(0.0, 0.0, 160, 180, 1.0));
  auto right = GxG::cameras->add(gx::make<GxCamera>(160.0, 0.0, 160, 180, 1.0));
  right->scroll->set(64, 0);
  map->tileInstanceAlphas[2 * 40 + 5] = 0.5;
  shot = shoot();
  EXPECT_TRUE(near(shot->getPixel32(5 * 16 + 8, 2 * 16 + 8), 0xFF00007Fu, 4));
  // Scrolling by 64 hides four columns, so the fading cell in column 5 appears in the right view's
  // column 1.
  EXPECT_TRUE(near(shot->getPixel32(160 + 1 * 16 + 8, 2 * 16 + 8), 0xFF00007Fu, 4));
  EXPECT_TRUE(near(shot->getPixel32(160 + 0 * 16 + 8, 2 * 16 + 8), 0xFF0000FFu));
}

}  // namespace
