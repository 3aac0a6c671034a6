#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "TilemapFixture.h"

namespace {

using gx::Ref;
using gx::tile::GxTilemap;
using gx::util::GxPoint;
using tiletest::TilemapTest;
using XY = std::pair<double, double>;

std::vector<XY> coords(const std::vector<Ref<GxPoint>>& points) {
  std::vector<XY> out;
  for (const auto& p : points) out.emplace_back(p->x, p->y);
  return out;
}

using TilemapPathTest = TilemapTest;

TEST_F(TilemapPathTest, ARayStopsAtTheFirstSolidCellItCrosses) {
  Ref<GxTilemap> map = csvMap("0,0,1,0\n0,0,0,0");
  auto hit = GxPoint::get();
  EXPECT_FALSE(map->ray(GxPoint::get(8, 8), GxPoint::get(56, 8), hit));
  EXPECT_DOUBLE_EQ(hit->x, 32);
  EXPECT_DOUBLE_EQ(hit->y, 8);
  EXPECT_TRUE(map->ray(GxPoint::get(8, 8), GxPoint::get(24, 8), hit));
  // From the right the hit is the wall's right side; below the wall the
  // line is clear; a segment of length 0 makes no step.
  EXPECT_FALSE(map->ray(GxPoint::get(60, 8), GxPoint::get(8, 8), hit));
  EXPECT_DOUBLE_EQ(hit->x, 48);
  EXPECT_TRUE(map->ray(GxPoint::get(8, 24), GxPoint::get(60, 24), hit));
  EXPECT_TRUE(map->ray(GxPoint::get(40, 8), GxPoint::get(40, 8), hit));
  // Coming down onto the wall from above its top: a horizontal edge.
  Ref<GxTilemap> tall = csvMap("0,0,0\n0,1,0\n0,0,0");
  EXPECT_FALSE(tall->ray(GxPoint::get(24, 2), GxPoint::get(24, 46), hit));
  EXPECT_DOUBLE_EQ(hit->x, 24);
  EXPECT_DOUBLE_EQ(hit->y, 16);
  // Weak points go back to their pool once read.
  Ref<GxPoint> weak = GxPoint::weak(8, 24);
  map->ray(weak, GxPoint::get(60, 24));
  EXPECT_TRUE(weak->_inPool);
}

TEST_F(TilemapPathTest, APathGoesAroundWallsFromCellCentreToCellCentre) {
  // Open 3 x 3: two diagonal steps, the middle point dropped.
  Ref<GxTilemap> open = csvMap("0,0,0\n0,0,0\n0,0,0");
  auto path = open->findPath(GxPoint::get(8, 8), GxPoint::get(40, 40));
  ASSERT_TRUE(path);
  EXPECT_EQ(coords(*path), (std::vector<XY>{{8, 8}, {40, 40}}));

  // A wall with a gap at the bottom: the route runs down, across the gap
  // and up again; no diagonal step cuts the wall's corner, and every corner
  // of the route is kept.
  Ref<GxTilemap> map = csvMap(
      "0,1,0\n"
      "0,1,0\n"
      "0,0,0");
  path = map->findPath(GxPoint::get(8, 8), GxPoint::get(40, 8));
  ASSERT_TRUE(path);
  EXPECT_EQ(coords(*path), (std::vector<XY>{{8, 8}, {8, 40}, {40, 40}, {40, 8}}));
  // No step of the route crosses the wall.
  for (std::size_t i = 0; i + 1 < path->size(); ++i)
    EXPECT_TRUE(map->ray((*path)[i], (*path)[i + 1]));
  // Start and end are the given points, not the cell centres.
  path = map->findPath(GxPoint::get(3, 5), GxPoint::get(44, 2));
  ASSERT_TRUE(path);
  EXPECT_EQ(coords(*path).front(), XY(3, 5));
  EXPECT_EQ(coords(*path).back(), XY(44, 2));

  // Ray simplification drops only points the route can see past.
  Ref<GxTilemap> room = csvMap("0,0,0,0\n0,0,0,0\n0,0,1,0\n0,0,0,0");
  path = room->findPath(GxPoint::get(8, 8), GxPoint::get(56, 56), false, true);
  ASSERT_TRUE(path);
  ASSERT_GE(path->size(), 2u);
  for (std::size_t i = 0; i + 1 < path->size(); ++i)
    EXPECT_TRUE(room->ray((*path)[i], (*path)[i + 1]));
  EXPECT_LT(path->size(), 4u);
}

TEST_F(TilemapPathTest, NoPathThroughCornersOutsideTheMapOrIntoWalls) {
  // Cells 1 and 3 solid: a wide diagonal cannot squeeze between them.
  Ref<GxTilemap> map = csvMap("0,1,0\n1,0,0\n0,0,0");
  EXPECT_FALSE(map->findPath(GxPoint::get(8, 8), GxPoint::get(40, 40)));
  auto squeezed = map->findPath(GxPoint::get(8, 8), GxPoint::get(40, 40), false, false, false);
  ASSERT_TRUE(squeezed);
  EXPECT_EQ(coords(*squeezed), (std::vector<XY>{{8, 8}, {24, 24}, {40, 40}}));

  EXPECT_FALSE(map->findPath(GxPoint::get(24, 8), GxPoint::get(40, 40)));  // start in a wall
  EXPECT_FALSE(map->findPath(GxPoint::get(40, 40), GxPoint::get(24, 8)));  // end in a wall
  // Ends outside the map have no cell.
  for (const XY& outside : {XY{60, 8}, XY{-4, 8}, XY{8, 48}, XY{8, -1}, XY{48, 40}}) {
    SCOPED_TRACE(outside.first);
    EXPECT_FALSE(map->findPath(GxPoint::get(40, 40), GxPoint::get(outside.first, outside.second)));
    EXPECT_FALSE(map->findPath(GxPoint::get(outside.first, outside.second), GxPoint::get(40, 40)));
  }
}

TEST_F(TilemapPathTest, TheFloodCountsStepsAndLeavesUnreachedCellsOpen) {
  Ref<GxTilemap> map = csvMap(
      "0,0,1,0\n"
      "0,0,1,0\n"
      "1,1,1,0");
  EXPECT_FALSE(map->computePathDistance(0, 3, true));
  EXPECT_FALSE(map->computePathDistance(0, 3, true, false));  // flooded, end not reached
  auto near = map->computePathDistance(0, 5, true, false);
  ASSERT_TRUE(near);
  EXPECT_EQ(*near, (std::vector<std::int32_t>{0, 1, -2, -1, 1, 1, -2, -1, -2, -2, -2, -1}));
  EXPECT_FALSE(map->computePathDistance(-1, 5, true));
}

TEST_F(TilemapPathTest, SimplifyingKeepsEveryCornerOfARoute) {
  Ref<GxTilemap> map = csvMap("0");
  auto route = [](std::vector<XY> xy) {
    std::vector<Ref<GxPoint>> points;
    for (const XY& p : xy) points.push_back(GxPoint::get(p.first, p.second));
    return points;
  };
  // A dip around a solid cell: the middle point is a corner and stays.
  auto dip = route({{8, 8}, {24, 24}, {40, 8}});
  map->simplifyPath(dip);
  EXPECT_TRUE(dip[1]);
  // Points on one straight line go, also after a kept corner.
  auto line = route({{8, 8}, {24, 8}, {40, 8}, {40, 24}, {40, 40}, {56, 56}});
  map->simplifyPath(line);
  EXPECT_EQ(line[1], nullptr);
  EXPECT_TRUE(line[2]);
  EXPECT_EQ(line[3], nullptr);
  EXPECT_TRUE(line[4]);
  // A point the route comes back through is no straight continuation.
  auto back = route({{8, 8}, {24, 8}, {8, 8}});
  map->simplifyPath(back);
  EXPECT_TRUE(back[1]);
}

}  // namespace
