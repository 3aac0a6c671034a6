#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TilemapFixture.h"
#include "gx/GxGWorld.h"
#include "gx/group/GxGroup.h"
#include "gx/tile/GxTile.h"
#include "runtime/ClassBuilder.h"
#include "runtime/Make.h"
#include "runtime/Object.h"
#include "runtime/Ref.h"

namespace {

namespace GxG = gx::GxG;
using gx::GxObject;
using gx::Ref;
using gx::tile::GxTile;
using gx::tile::GxTilemap;
using tiletest::TilemapTest;

// 10 x 10 cells of 16 pixels: a floor on row 8 (y 128..144), a wall in
// column 6 (x 96..112) standing on it, and on row 5 a one-way ledge of value
// 2 in columns 1 and 2.
const char* const LEVEL =
    "0,0,0,0,0,0,1,0,0,0\n"
    "0,0,0,0,0,0,1,0,0,0\n"
    "0,0,0,0,0,0,1,0,0,0\n"
    "0,0,0,0,0,0,1,0,0,0\n"
    "0,0,0,0,0,0,1,0,0,0\n"
    "0,2,2,0,0,0,1,0,0,0\n"
    "0,0,0,0,0,0,1,0,0,0\n"
    "0,0,0,0,0,0,1,0,0,0\n"
    "1,1,1,1,1,1,1,1,1,1\n"
    "0,0,0,0,0,0,0,0,0,0\n";

class TilemapCollisionTest : public TilemapTest {
 protected:
  // One frame: motion, then the engine's collide against the map.
  void step(GxObject& body, GxTilemap& map, int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      body.update();
      GxG::collide(&body, &map);
    }
  }
};

TEST_F(TilemapCollisionTest, AFallingBodyLandsOnTheFloorAndStopsAtAWall) {
  Ref<GxTilemap> map = csvMap(LEVEL);
  auto body = gx::make<GxObject>(60.0, 90.0, 8.0, 8.0);
  body->acceleration->set_y(600);
  body->maxVelocity->set(200, 400);
  step(*body, *map, 60);
  EXPECT_DOUBLE_EQ(body->y, 120);  // resting on row 8
  EXPECT_DOUBLE_EQ(body->velocity->y, 0);
  EXPECT_EQ(body->touching, GxObject::FLOOR);

  // Pushed right against the wall, it meets it on every step.
  body->acceleration->set_x(600);
  step(*body, *map, 60);
  EXPECT_DOUBLE_EQ(body->x, 88);  // against the wall's left side
  EXPECT_DOUBLE_EQ(body->y, 120);
  EXPECT_EQ(body->touching, GxObject::FLOOR | GxObject::RIGHT);
  EXPECT_DOUBLE_EQ(body->velocity->x, 0);

  // The map in the first place of the pair meets the same cells.
  body->acceleration->set_x(-600);
  for (int i = 0; i < 30; ++i) {
    body->update();
    GxG::collide(map.get(), body.get());
  }
  EXPECT_DOUBLE_EQ(body->y, 120);
  EXPECT_LT(body->x, 88);
  EXPECT_EQ(body->touching, GxObject::FLOOR);
}

TEST_F(TilemapCollisionTest, ADiagonalHitIntoACornerSeparatesOnXThenOnY) {
  Ref<GxTilemap> map = csvMap(LEVEL);
  // Moving down-right into the inner corner of wall and floor in one frame:
  // the x pass pushes it off the wall, the y pass off the floor.
  auto body = gx::make<GxObject>(86.0, 118.0, 8.0, 8.0);
  body->velocity->set(240, 240);
  step(*body, *map);
  EXPECT_DOUBLE_EQ(body->x, 88);
  EXPECT_DOUBLE_EQ(body->y, 120);
  EXPECT_EQ(body->touching, GxObject::RIGHT | GxObject::FLOOR);
}

TEST_F(TilemapCollisionTest, OneWayTilesCollideOnlyFromTheirAllowedSide) {
  Ref<GxTilemap> map = csvMap(LEVEL);
  map->setTileProperties(2, GxObject::UP);  // a ledge stood on from above

  auto faller = gx::make<GxObject>(20.0, 60.0, 8.0, 8.0);
  faller->acceleration->set_y(600);
  step(*faller, *map, 60);
  EXPECT_DOUBLE_EQ(faller->y, 72);  // on the ledge at y 80
  EXPECT_EQ(faller->touching, GxObject::FLOOR);

  // Jumping up from below passes through, and so does running into it.
  auto jumper = gx::make<GxObject>(20.0, 110.0, 8.0, 8.0);
  jumper->velocity->set_y(-300);
  step(*jumper, *map, 12);
  EXPECT_LT(jumper->y, 72);
  EXPECT_EQ(jumper->touching, 0);
  auto runner = gx::make<GxObject>(0.0, 84.0, 8.0, 8.0);
  runner->velocity->set_x(300);
  step(*runner, *map, 12);
  EXPECT_GT(runner->x, 48);
  EXPECT_EQ(runner->touching, 0);
}

TEST_F(TilemapCollisionTest, CellsWithoutATileObjectNeitherCollideNorReadOutside) {
  // 7 and -5 have no tile object in a 4-tile graphic: the floor has holes.
  Ref<GxTilemap> map = csvMap("0,0,0\n0,0,0\n7,-5,1");
  auto body = gx::make<GxObject>(4.0, 0.0, 8.0, 8.0);
  body->acceleration->set_y(600);
  step(*body, *map, 40);
  EXPECT_GT(body->y, 48);  // fell through
  auto other = gx::make<GxObject>(36.0, 0.0, 8.0, 8.0);
  other->acceleration->set_y(600);
  step(*other, *map, 40);
  EXPECT_DOUBLE_EQ(other->y, 24);
}

TEST_F(TilemapCollisionTest, TheWalkCoversTheCellsUnderTheObjectClampedToTheMap) {
  Ref<GxTilemap> map =
      csvMap(std::string("1,1,1,1\n"
                         "1,1,1,1\n"
                         "1,1,1,1\n"
                         "1,1,1,1"));
  std::vector<std::int32_t> visited;
  map->setTileProperties(1, GxObject::NONE, [&](GxObject* tile, GxObject*) {
    visited.push_back(static_cast<GxTile*>(tile)->mapIndex);
  });
  // At (20, 30), 10 x 10 the walk tests columns 1..2 and rows 1..2; of
  // those, the cells of column 1 overlap it.
  auto body = gx::make<GxObject>(20.0, 30.0, 10.0, 10.0);
  EXPECT_FALSE(map->overlaps(body.get()));  // value 1 does not collide now
  EXPECT_EQ(visited, (std::vector<std::int32_t>{5, 9}));
  // Touching an edge exactly is no overlap.
  visited.clear();
  body->setPosition(16, 16);
  body->setSize(16, 16);
  map->overlaps(body.get());
  EXPECT_EQ(visited, (std::vector<std::int32_t>{5}));
  // Far outside, no cell is tested.
  visited.clear();
  body->setPosition(-100, -100);
  EXPECT_FALSE(map->overlaps(body.get()));
  EXPECT_TRUE(visited.empty());
}

// A test class of its own for the callback filter.
class Probe : public GxObject {
  GX_CLASS(Probe, GxObject)
};

TEST_F(TilemapCollisionTest, TileCallbacksAndSeparationSeeTilesInTheirCellsAndOrder) {
  static const bool registered = [] {
    gx::ClassBuilder<Probe>("tiletest.Probe").extends<GxObject>();
    return true;
  }();
  ASSERT_TRUE(registered);
  Ref<GxTilemap> map = csvMap("0,0,0\n0,2,0\n0,0,0");
  int calls = 0;
  map->setTileProperties(
      2, GxObject::ANY, [&](GxObject*, GxObject*) { ++calls; }, Probe::staticClass());
  auto plain = gx::make<GxObject>(20.0, 20.0, 4.0, 4.0);
  auto probe = gx::make<Probe>();
  probe->setPosition(20, 20);
  probe->setSize(4, 4);
  EXPECT_TRUE(map->overlaps(plain.get()));
  EXPECT_EQ(calls, 0);  // filtered out
  EXPECT_TRUE(map->overlaps(probe.get()));
  EXPECT_EQ(calls, 1);

  // The separation callback gets (tile, object), or (object, tile) with
  // flip; the tile stands in the cell and seems to move with the map.
  map->last->set(map->x - 3, map->y);
  std::vector<std::string> order;
  auto record = [&](GxObject* a, GxObject*) {
    order.push_back(dynamic_cast<GxTile*>(a) ? "tile first" : "object first");
    return true;
  };
  EXPECT_TRUE(map->overlapsWithCallback(plain.get(), record));
  EXPECT_TRUE(map->overlapsWithCallback(plain.get(), record, true));
  EXPECT_EQ(order, (std::vector<std::string>{"tile first", "object first"}));
  GxTile& tile = *map->_tileObjects[2];
  EXPECT_DOUBLE_EQ(tile.x, 16);
  EXPECT_DOUBLE_EQ(tile.y, 16);
  EXPECT_DOUBLE_EQ(tile.last->x, 13);
  EXPECT_EQ(tile.mapIndex, 4);

  // A position stands for the map's corner, also for the motion.
  EXPECT_FALSE(map->overlapsAt(100, 100, plain.get()));
  EXPECT_TRUE(map->overlapsAt(-10, -10, plain.get()));
}

TEST_F(TilemapCollisionTest, GroupsPointsAndDestroyedObjects) {
  Ref<GxTilemap> map = csvMap("0,1\n0,0");
  auto group = gx::make<gx::group::GxGroup>();
  group->add(gx::make<GxObject>(0.0, 0.0, 4.0, 4.0));
  group->add(gx::make<GxObject>(20.0, 4.0, 4.0, 4.0));
  group->members[0] = nullptr;  // an empty slot is passed over
  EXPECT_TRUE(map->overlaps(group.get()));
  EXPECT_FALSE(map->overlapsAt(50, 50, group.get()));

  EXPECT_TRUE(map->overlapsPoint(gx::util::GxPoint::get(20, 4)));
  EXPECT_FALSE(map->overlapsPoint(gx::util::GxPoint::get(4, 20)));
  // In screen space the caller's point is moved by minus the scroll and
  // compared with the map's place on the screen.
  camera->scroll->set(100, 0);
  Ref<gx::util::GxPoint> p = gx::util::GxPoint::get(20, 4);
  EXPECT_TRUE(map->overlapsPoint(p, true));
  EXPECT_DOUBLE_EQ(p->x, -80);

  // A tile callback that destroys the object ends the walk safely.
  map->setTileProperties(1, GxObject::ANY, [](GxObject*, GxObject* o) { o->destroy(); });
  auto doomed = gx::make<GxObject>(7.0, 0.0, 8.0, 8.0);
  doomed->velocity->set_x(120);
  doomed->update();
  GxG::collide(doomed.get(), map.get());
  EXPECT_FALSE(doomed->exists);
}

}  // namespace

// A long frame (the game steps with the real frame time, up to 100 ms) can
// carry a body further than its own size and a cell: the walk, which visits
// the cells under where the body ended, would leave it inside the ground or
// beyond a wall. The body stops at the first solid cell its path meets.
//
// 8 x 10 cells of 16: thick ground on rows 7..9 (y 112..160), a wall in
// column 5 (x 80..96) on rows 3..6, a one-cell ceiling on row 4 (y 64..80)
// over columns 0..1 with open space above it.
const char* const THICK =
    "0,0,0,0,0,0,0,0\n"
    "0,0,0,0,0,0,0,0\n"
    "0,0,0,0,0,0,0,0\n"
    "0,0,0,0,0,1,0,0\n"
    "1,1,0,0,0,1,0,0\n"
    "0,0,0,0,0,1,0,0\n"
    "0,0,0,0,0,1,0,0\n"
    "1,1,1,1,1,1,1,1\n"
    "1,1,1,1,1,1,1,1\n"
    "1,1,1,1,1,1,1,1\n";

TEST_F(TilemapCollisionTest, ALongStepStopsABodyAtTheFirstSolidCellOfItsPath) {
  struct Case {
    const char* name;
    double x, y, vx, vy, ay, elapsed;
    // Where the body ends, and the side it touches.
    double endX, endY;
    std::int32_t touching;
  };
  // Hero-sized bodies (12 x 20). Without the stop the faller ends with its
  // top 4 px above the ground (y 108), the jumper above the ceiling and the
  // runner beyond the wall.
  const Case cases[] = {
      {"falls into thick ground", 40, 70, 0, 600, 1250, 0.1, 40, 92, GxObject::FLOOR},
      {"falls at 89 ms", 56, 62, 0, 720, 1250, 0.089, 56, 92, GxObject::FLOOR},
      {"jumps through a ceiling", 8, 82, 0, -600, 1250, 0.1, 8, 80, GxObject::CEILING},
      {"runs through a wall", 60, 92, 400, 0, 0, 0.1, 68, 92, GxObject::RIGHT},
      {"runs back through it", 100, 92, -400, 0, 0, 0.1, 96, 92, GxObject::LEFT},
  };
  const double kept = GxG::elapsed;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Ref<GxTilemap> map = csvMap(THICK);
    auto body = gx::make<GxObject>(c.x, c.y, 12.0, 20.0);
    body->velocity->set(c.vx, c.vy);
    body->acceleration->set_y(c.ay);
    GxG::elapsed = c.elapsed;
    body->update();
    EXPECT_TRUE(GxG::collide(body.get(), map.get()));
    EXPECT_DOUBLE_EQ(body->x, c.endX);
    EXPECT_DOUBLE_EQ(body->y, c.endY);
    EXPECT_EQ(body->touching, c.touching);
    if (c.touching & GxObject::WALL) {
      EXPECT_EQ(body->velocity->x, 0);
    } else {
      EXPECT_EQ(body->velocity->y, 0);
    }
  }
  GxG::elapsed = kept;
}

TEST_F(TilemapCollisionTest, AMoveSetOutrightIsNoPathAndShortStepsKeepTheWalk) {
  Ref<GxTilemap> map = csvMap(THICK);
  const double kept = GxG::elapsed;
  GxG::elapsed = 0.1;
  // Put from above the ceiling to below it (a teleport): nothing between
  // the two places stops it.
  auto body = gx::make<GxObject>(8.0, 20.0, 12.0, 20.0);
  body->update();
  body->setPosition(8, 90);
  EXPECT_FALSE(GxG::collide(body.get(), map.get()));
  EXPECT_DOUBLE_EQ(body->y, 90);

  // A body as deep as the walk still reaches is separated by the walk alone,
  // at any step.
  GxG::elapsed = 0.016;
  auto faller = gx::make<GxObject>(8.0, 80.0, 12.0, 20.0);
  faller->velocity->set_y(1800);
  faller->update();
  EXPECT_TRUE(GxG::collide(faller.get(), map.get()));
  EXPECT_DOUBLE_EQ(faller->y, 92);
  GxG::elapsed = kept;
}
