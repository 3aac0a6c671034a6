/*
 * Checks how flat arrays of tile records become batched quads, and how outlines are split into
 * triangles. A record is x, y and a tile index, followed by the extra values its flags call for;
 * `drawTiles` turns records into quads on a `Graphics`, whose batch count and bounds the tests
 * read instead of pixels. Bad data must throw and leave the `Graphics` as it was before the call.
 * The triangulator is tested separately, by comparing the summed area of its triangles with that
 * of the outline.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Graphics.h"
#include "platform/Tilesheet.h"
#include "platform/Triangulator.h"
#include "runtime/Error.h"
#include "runtime/Make.h"

namespace {

using namespace platform;

gx::Ref<Tilesheet> sheetWithTwoTiles() {
  auto sheet = gx::make<Tilesheet>(gx::make<BitmapData>(32, 16));
  // The first tile names its centre and the second leaves it out. The bounds expected below show
  // that a missing centre means the middle of the tile, here also (8, 8).
  EXPECT_EQ(sheet->addTileRect(Rectangle(0, 0, 16, 16), Point(8, 8)), 0);
  EXPECT_EQ(sheet->addTileRect(Rectangle(16, 0, 16, 16)), 1);
  return sheet;
}

TEST(TilesheetTest, RecordLengthFollowsTheFlags) {
  EXPECT_EQ(Tilesheet::recordLength(0), 3);
  EXPECT_EQ(Tilesheet::recordLength(Tilesheet::TILE_TRANS_2x2 | Tilesheet::TILE_ALPHA), 8);
  // The three base values plus 4 for the matrix, 1 for alpha and 3 for the colour make 11.
  // Additive blending changes the batch but adds no value to the record.
  EXPECT_EQ(Tilesheet::recordLength(Tilesheet::TILE_TRANS_2x2 | Tilesheet::TILE_ALPHA |
                                    Tilesheet::TILE_RGB | Tilesheet::TILE_BLEND_ADD),
            11);
  EXPECT_EQ(Tilesheet::recordLength(Tilesheet::TILE_SCALE | Tilesheet::TILE_ROTATION), 5);
}

TEST(TilesheetTest, BadTileDataIsRefusedWithoutDrawingAnything) {
  auto sheet = sheetWithTwoTiles();
  const int flags = Tilesheet::TILE_TRANS_2x2 | Tilesheet::TILE_ALPHA;
  struct Case {
    std::vector<double> data;
    int flags, count;
    const char* what;
  };
  const std::vector<double> good = {8, 8, 0, 1, 0, 0, 1, 1};
  // A count of -1 takes all the data. A count of 5 is not a multiple of the record length 8, while
  // 16 is one but exceeds the 8 values given. The sheet has tiles 0 and 1 only, so 2, -1 and the
  // fraction 0.5 name no tile.
  const Case cases[] = {
      {{8, 8, 0, 1, 0, 0, 1}, flags, -1, "whole number of records"},
      {good, flags, 5, "whole number of records"},
      {good, flags, 16, "larger than"},
      {{8, 8, 2, 1, 0, 0, 1, 1}, flags, -1, "names tile"},
      {{8, 8, -1, 1, 0, 0, 1, 1}, flags, -1, "names tile"},
      {{8, 8, 0.5, 1, 0, 0, 1, 1}, flags, -1, "names tile"},
      {good, flags | Tilesheet::TILE_RECT, -1, "not supported"},
  };
  for (const auto& c : cases) {
    auto g = gx::make<Graphics>();
    try {
      sheet->drawTiles(*g, c.data, false, c.flags, c.count);
      ADD_FAILURE() << "accepted: " << c.what;
    } catch (const gx::Error& e) {
      EXPECT_NE(std::string(e.what()).find(c.what), std::string::npos) << e.what();
    }
    // Checked after the exception: a refused call must not leave even an empty batch behind.
    EXPECT_EQ(g->batchCount(), 0u);
  }
}

// The records are checked as the quads are built: a bad one late in the data
// takes back the whole call, and what was drawn before it stays as it was.
TEST(TilesheetTest, ABadRecordLateInTheDataTakesBackTheWholeCall) {
  auto sheet = sheetWithTwoTiles();
  const int flags = Tilesheet::TILE_TRANS_2x2 | Tilesheet::TILE_ALPHA;
  auto g = gx::make<Graphics>();
  sheet->drawTiles(*g, {8, 8, 0, 1, 0, 0, 1, 1}, false, flags);
  const Rectangle before = g->bounds();
  // Three records of 8 values: the first two are valid, and the third names tile 7, which the
  // sheet does not have. Two quads may thus already exist when the error is found.
  const std::vector<double> data = {40, 40, 0, 1, 0, 0, 1, 1, 80, 80, 1, 1,
                                    0,  0,  1, 1, 9, 9, 7, 1, 0,  0,  1, 1};
  EXPECT_THROW(sheet->drawTiles(*g, data, false, flags), gx::Error);  // same batch
  EXPECT_THROW(sheet->drawTiles(*g, data, true, flags), gx::Error);   // a batch of its own
  EXPECT_EQ(g->batchCount(), 1u);
  EXPECT_EQ(g->bounds(), before);
  // Shows that the batch still works after the rollback: the new quad joins it and covers 72 to
  // 88, so together with the first quad at 0 to 16 the bounds are 88 wide and high.
  sheet->drawTiles(*g, {80, 80, 1, 1, 0, 0, 1, 1}, false, flags);
  EXPECT_EQ(g->batchCount(), 1u);
  EXPECT_EQ(g->bounds(), Rectangle(0, 0, 88, 88));

  // A disposed bitmap draws nothing but still refuses bad records.
  sheet->bitmap()->dispose();
  auto empty = gx::make<Graphics>();
  sheet->drawTiles(*empty, {8, 8, 0, 1, 0, 0, 1, 1}, false, flags);
  EXPECT_EQ(empty->batchCount(), 0u);
  EXPECT_THROW(sheet->drawTiles(*empty, data, false, flags), gx::Error);
}

// Quads land with the tile's centre point on (x, y), mapped by the matrix;
// consecutive calls with the same sheet and flags share one batch.
TEST(TilesheetTest, QuadsAreBuiltAroundTheCentrePointAndBatched) {
  auto sheet = sheetWithTwoTiles();
  auto g = gx::make<Graphics>();
  const int flags = Tilesheet::TILE_TRANS_2x2 | Tilesheet::TILE_RGB | Tilesheet::TILE_ALPHA;
  // Each record reads x, y, tile, four matrix values, three colour values and alpha, 11 in all.
  std::vector<double> data = {100, 50, 0, 2, 0, 0, 1, 1, 0.5, 0, 0.25,
                              0,   0,  1, 1, 0, 0, 1, 1, 1,   1, 1};
  sheet->drawTiles(*g, data, false, flags, 11);  // only the first record
  sheet->drawTiles(*g, data, false, flags);
  ASSERT_EQ(g->batchCount(), 1u);
  // The first quad spans x 84 to 116 and y 42 to 58, the second -8 to 8 both ways. Their union is
  // 116 + 8 = 124 wide and 58 + 8 = 66 high.
  EXPECT_EQ(g->bounds(), Rectangle(-8, -8, 124, 66));

  g->clear();
  sheet->drawTiles(*g, data, false, flags, 11);
  EXPECT_EQ(g->bounds(), Rectangle(84, 42, 32, 16));  // 16 wide scaled by 2, centred on 100
  sheet->drawTiles(*g, data, true, flags, 11);        // other sampling: a new batch
  // The blend flag alone is enough to start a third batch, while the record length stays 11.
  sheet->drawTiles(*g, data, true, flags | Tilesheet::TILE_BLEND_ADD, 11);
  EXPECT_EQ(g->batchCount(), 3u);
}

TEST(TriangulatorTest, ConcaveOutlinesAreCoveredExactly) {
  // Adds up the triangle areas from cross products, taking absolute values so that winding does
  // not matter. Gaps would make the sum too small, and overlaps or triangles outside the outline
  // would change it as well.
  auto area = [](const std::vector<double>& xy) {
    std::vector<int> tri = Triangulator::triangulate(xy);
    double sum = 0;
    for (size_t i = 0; i + 2 < tri.size(); i += 3) {
      int a = tri[i], b = tri[i + 1], c = tri[i + 2];
      sum += std::abs((xy[2 * b] - xy[2 * a]) * (xy[2 * c + 1] - xy[2 * a + 1]) -
                      (xy[2 * b + 1] - xy[2 * a + 1]) * (xy[2 * c] - xy[2 * a])) /
             2;
    }
    return sum;
  };
  // An L shape made of a 30 × 10 bar and a 10 × 20 leg: 300 + 200 = 500.
  std::vector<double> el = {0, 0, 30, 0, 30, 10, 10, 10, 10, 30, 0, 30};
  EXPECT_DOUBLE_EQ(area(el), 500);
  std::vector<double> reversed;
  // Walks the points backwards in pairs, keeping x before y, to get the same outline with the
  // opposite winding.
  for (size_t i = el.size(); i >= 2; i -= 2)
    reversed.insert(reversed.end(), {el[i - 2], el[i - 1]});
  EXPECT_DOUBLE_EQ(area(reversed), 500);
  // A square with a point halfway along one side.
  EXPECT_DOUBLE_EQ(area({0, 0, 5, 0, 10, 0, 10, 10, 0, 10}), 100);
  // Two points, or three points on one line, enclose no area and give an empty list rather than an
  // error.
  EXPECT_TRUE(Triangulator::triangulate({0, 0, 1, 1}).empty());
  EXPECT_TRUE(Triangulator::triangulate({0, 0, 1, 1, 2, 2}).empty());
}

}  // namespace
