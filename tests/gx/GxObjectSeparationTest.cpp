/*
 * Checks how two overlapping objects are pushed apart, with the resulting positions, speeds and
 * touch flags worked out by hand. A `Body` is turned into a real object that remembers its
 * previous position, because separation judges direction and permitted depth from the motion since
 * then and not from the overlap alone. Most of the rules sit in one table run in a single argument
 * order per row; separate tests cover mass, a motion that is not a number, platforms that carry
 * what stands on them, and tilemaps. The outcome is written into the objects themselves, so a pair
 * is built anew wherever earlier results would disturb the next call.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "gx/GxObject.h"

namespace {

using gx::GxObject;
using gx::Ref;

// One object of a pair: where it was at the start of the frame, where it is
// now, and what separation reads.
struct Body {
  // The defaults describe a resting, movable 10 x 10 object with all sides solid, so a row names
  // just what differs. A row that gives x but leaves out lastX means motion from 0.
  double lastX = 0, lastY = 0, x = 0, y = 0, w = 10, h = 10;
  double vx = 0, vy = 0;
  bool immovable = false;
  double elasticity = 0;
  std::int32_t allow = GxObject::ANY;
};

struct Outcome {
  double x, y, vx, vy;
  std::int32_t touching;
};

// The object is constructed at its previous position and moved afterwards. Construction records
// that place in `last` and the setters leave it alone, so the difference is this frame's motion;
// constructing at the final place would make the motion 0.
Ref<GxObject> makeBody(const Body& b) {
  Ref<GxObject> o = gx::make<GxObject>(b.lastX, b.lastY, b.w, b.h);
  o->set_x(b.x);
  o->set_y(b.y);
  o->velocity->set(b.vx, b.vy);
  o->immovable = b.immovable;
  o->elasticity = b.elasticity;
  o->allowCollisions = b.allow;
  return o;
}

void expectOutcome(const GxObject& o, const Outcome& e, const char* which) {
  // Tells which object of the pair a failure belongs to, as both go through the same checks.
  SCOPED_TRACE(which);
  EXPECT_DOUBLE_EQ(o.x, e.x);
  EXPECT_DOUBLE_EQ(o.y, e.y);
  EXPECT_DOUBLE_EQ(o.velocity->x, e.vx);
  EXPECT_DOUBLE_EQ(o.velocity->y, e.vy);
  EXPECT_EQ(o.touching, e.touching);
}

struct SeparateCase {
  std::string name;
  Body a, b;
  bool result;
  Outcome afterA, afterB;
};

constexpr std::int32_t L = GxObject::LEFT, R = GxObject::RIGHT, U = GxObject::UP,
                       D = GxObject::DOWN;

TEST(GxObjectSeparation, Table) {
  const Body floor{.lastX = 0, .lastY = 20, .x = 0, .y = 20, .w = 100, .immovable = true};
  // Falls 12 px this frame and ends 2 px into the floor.
  const Body faller{.lastX = 0, .lastY = 0, .x = 0, .y = 12, .vy = 120};
  // In the head-on rows the first spans 5 to 15 and the second starts at 13, so the overlap of 2
  // moves each by 1, to 4 and 14. The exchanged speeds are -100 and 100 with a mean of 0:
  // elasticity 0 leaves the mean, elasticity 1 the full exchanged speed. The two bias rows have 1
  // px of motion with an overlap of 1 + 10 - 5 = 6, which is refused, and 1 + 10 - 7 = 4, which is
  // accepted. In the last row the first sweeps 0 to 11 and the second starts at 11: touching edges
  // do not meet.
  const std::vector<SeparateCase> cases = {
      {"falling onto an immovable floor: only y separates, and that counts",
       faller,
       floor,
       true,
       {0, 10, 0, 0, D},
       {0, 20, 0, 0, U}},
      {"elasticity returns that share of the speed as bounce",
       {.lastY = 0, .y = 12, .vy = 200, .elasticity = 0.5},
       floor,
       true,
       {0, 10, 0, -100, D},
       {0, 20, 0, 0, U}},
      {"the floor first: the same result from the other side",
       floor,
       faller,
       true,
       {0, 20, 0, 0, U},
       {0, 10, 0, 0, D}},
      {"two immovable objects are never separated",
       {.lastY = 0, .y = 12, .immovable = true},
       floor,
       false,
       {0, 12, 0, 0, 0},
       {0, 20, 0, 0, 0}},
      {"equal motion on both axes: never separated, however deep",
       {.lastX = 0, .lastY = 0, .x = 0, .y = 0},
       {.lastX = 2, .lastY = 2, .x = 2, .y = 2},
       false,
       {0, 0, 0, 0, 0},
       {2, 2, 0, 0, 0}},
      {"movable pair of equal mass meeting head on: half the overlap each, speeds exchanged",
       {.lastX = 0, .x = 5, .vx = 100},
       {.lastX = 20, .x = 13, .vx = -100},
       true,
       {4, 0, 0, 0, R},
       {14, 0, 0, 0, L}},
      {"elastic movable pair bounces apart with exchanged speeds",
       {.lastX = 0, .x = 5, .vx = 100, .elasticity = 1},
       {.lastX = 20, .x = 13, .vx = -100, .elasticity = 1},
       true,
       {4, 0, -100, 0, R},
       {14, 0, 100, 0, L}},
      {"overlap deeper than both motions plus the bias is left alone",
       {.lastX = 0, .x = 1, .vx = 10},
       {.lastX = 5, .x = 5, .immovable = true},
       false,
       {1, 0, 10, 0, 0},
       {5, 0, 0, 0, 0}},
      {"within the bias it is pushed back",
       {.lastX = 0, .x = 1, .vx = 10},
       {.lastX = 7, .x = 7, .immovable = true},
       true,
       {-3, 0, 0, 0, R},
       {7, 0, 0, 0, L}},
      {"an exact overlap of 0 sets the touch flags but moves nothing",
       {.lastX = 2, .x = 0, .vx = -20},
       {.lastX = 15, .x = 10, .vx = -50},
       false,
       {0, 0, -20, 0, R},
       {10, 0, -50, 0, L}},
      {"a one-way platform stops what lands on top",
       faller,
       {.lastY = 20, .y = 20, .w = 100, .immovable = true, .allow = U},
       true,
       {0, 10, 0, 0, D},
       {0, 20, 0, 0, U}},
      {"a one-way platform lets what comes from below through",
       {.lastY = 32, .y = 28, .vy = -40},
       {.lastY = 20, .y = 20, .w = 100, .immovable = true, .allow = U},
       false,
       {0, 28, 0, -40, 0},
       {0, 20, 0, 0, 0}},
      {"a one-way platform lets what comes from the side through",
       {.lastX = -12, .lastY = 15, .x = -8, .y = 15, .vx = 40},
       {.lastY = 20, .y = 20, .w = 100, .immovable = true, .allow = U},
       false,
       {-8, 15, 40, 0, 0},
       {0, 20, 0, 0, 0}},
      {"objects whose sweeps do not meet are not separated",
       {.lastX = 0, .x = 1},
       {.lastX = 11, .x = 11},
       false,
       {1, 0, 0, 0, 0},
       {11, 0, 0, 0, 0}},
  };
  for (const SeparateCase& c : cases) {
    SCOPED_TRACE(c.name);
    Ref<GxObject> a = makeBody(c.a);
    Ref<GxObject> b = makeBody(c.b);
    // The return value and the flags are checked apart, since an overlap of 0 sets flags and still
    // returns false.
    EXPECT_EQ(GxObject::separate(a.get(), b.get()), c.result);
    expectOutcome(*a, c.afterA, "first");
    expectOutcome(*b, c.afterB, "second");
  }
}

TEST(GxObjectSeparation, HeavierObjectKeepsMoreOfItsSpeed) {
  Ref<GxObject> a = makeBody({.lastX = 0, .x = 5, .vx = 100});
  Ref<GxObject> b = makeBody({.lastX = 20, .x = 13, .vx = 0});
  // The lighter object takes up a larger speed from the exchange: the mean is (0 + 200) / 2 = 100,
  // where equal masses would give (0 + 100) / 2 = 50.
  a->mass = 4;
  ASSERT_TRUE(GxObject::separateX(a.get(), b.get()));
  // nA = sqrt(0) * -1, nB = sqrt(100^2 * 4 / 1) = 200; both end at the mean.
  EXPECT_DOUBLE_EQ(a->velocity->x, 100);
  EXPECT_DOUBLE_EQ(b->velocity->x, 100);
}

TEST(GxObjectSeparation, AMotionThatIsNotANumberSeparatesNothing) {
  Ref<GxObject> a = makeBody({.lastX = 0, .x = 5});
  Ref<GxObject> b = makeBody({.lastX = 8, .x = 8, .immovable = true});
  // Only the remembered position is spoiled, so the motion x - last.x is not a number while the
  // bodies still overlap by 5 + 10 - 8 = 7 px. Comparisons with such a value are false, and no
  // side may be chosen from it.
  a->last->set_x(std::numeric_limits<double>::quiet_NaN());
  EXPECT_FALSE(GxObject::separateX(a.get(), b.get()));
  EXPECT_EQ(a->touching, 0);
  EXPECT_EQ(a->x, 5);
}

// A body settling 0.5 px into a platform that moved 3 px right this frame.
TEST(GxObjectSeparation, StandingOnAMovingPlatformCarriesAlongOnlyWithCollisonXDrag) {
  for (bool drag : {true, false}) {
    SCOPED_TRACE(drag ? "collisonXDrag" : "no collisonXDrag");
    // The bottom is at 10.5 + 10 = 20.5 against a platform top of 20, so the vertical pass lifts
    // the body by 0.5 to y = 10.
    Ref<GxObject> body = makeBody({.lastX = 10, .lastY = 9.5, .x = 10, .y = 10.5, .vy = 30});
    Ref<GxObject> platform =
        makeBody({.lastX = 0, .lastY = 20, .x = 3, .y = 20, .w = 100, .immovable = true});
    body->collisonXDrag = drag;
    EXPECT_TRUE(GxObject::separate(body.get(), platform.get()));
    EXPECT_DOUBLE_EQ(body->y, 10);
    EXPECT_DOUBLE_EQ(body->velocity->y, 0);
    // The platform moved from 0 to 3, and that difference is added to the body: 10 + 3 = 13.
    EXPECT_DOUBLE_EQ(body->x, drag ? 13 : 10);
    EXPECT_EQ(body->touching, GxObject::FLOOR);

    // The platform in the first place carries the same way.
    body = makeBody({.lastX = 10, .lastY = 9.5, .x = 10, .y = 10.5, .vy = 30});
    body->collisonXDrag = drag;
    // The platform is used again, so its previous position is stated anew to give it the same 3 px
    // of motion in the second call.
    platform->last->set(0, 20);
    EXPECT_TRUE(GxObject::separate(platform.get(), body.get()));
    EXPECT_DOUBLE_EQ(body->x, drag ? 13 : 10);
  }
}

TEST(GxObjectSeparation, AStoppedPlatformCarriesNothing) {
  Ref<GxObject> body = makeBody({.lastX = 10, .lastY = 9.5, .x = 10, .y = 10.5});
  Ref<GxObject> platform =
      makeBody({.lastX = 0, .lastY = 20, .x = 3, .y = 20, .w = 100, .immovable = true});
  // Position and previous position still differ by 3, but an inactive platform does not pass that
  // on. The vertical separation happens all the same.
  platform->active = false;
  EXPECT_TRUE(GxObject::separate(body.get(), platform.get()));
  EXPECT_DOUBLE_EQ(body->x, 10);
}

// Stands in for a tilemap: one immovable tile under the object, handed to the
// callback in the map's argument position.
class FakeTilemap : public GxObject {
 public:
  // The collision type is set after the base construction, which would otherwise leave the
  // ordinary object type in place, and the separation would then treat the map as one big box.
  void construct() {
    GxObject::construct(0, 0, 100, 100);
    collisionType = COLLISION_TILEMAP;
    immovable = true;
    tile = gx::make<GxObject>(0, 20, 100, 10);
    tile->immovable = true;
  }
  // `flip` says that the map was the second argument, so the tile has to go second in the
  // callback. Handing them over in the wrong order would give the tile's result to the body.
  bool overlapsWithCallback(GxObject* object, const PairCallback& callback, bool flip,
                            const Ref<gx::util::GxPoint>& position) override {
    calls.push_back(flip);
    EXPECT_FALSE(position);
    return flip ? callback(object, tile.get()) : callback(tile.get(), object);
  }
  Ref<GxObject> tile;
  std::vector<bool> calls;
};

TEST(GxObjectSeparation, TilemapsSeparateTileByTileWithTheTileInTheMapsPlace) {
  for (bool mapFirst : {true, false}) {
    SCOPED_TRACE(mapFirst ? "map first" : "map second");
    Ref<FakeTilemap> map = gx::make<FakeTilemap>();
    Ref<GxObject> body = makeBody({.lastY = 0, .y = 12, .vy = 50});
    const bool result = mapFirst ? GxObject::separate(map.get(), body.get())
                                 : GxObject::separate(body.get(), map.get());
    // The two orders must give the same result for the body.
    EXPECT_TRUE(result);
    // One hand-off per pass, the flag telling the map which side it was on.
    EXPECT_EQ(map->calls, std::vector<bool>(2, !mapFirst));
    EXPECT_DOUBLE_EQ(body->y, 10);
    EXPECT_EQ(body->touching, GxObject::DOWN);
    EXPECT_EQ(map->tile->touching, GxObject::UP);
    // The flags land on the tile that was hit, and the map object itself stays untouched.
    EXPECT_EQ(map->touching, 0);
  }
}

}  // namespace
