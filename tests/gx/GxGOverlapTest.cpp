#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <utility>
#include <vector>

#include "gx/GxGGame.h"
#include "gx/GxGWorld.h"
#include "gx/GxObject.h"
#include "gx/group/GxGroup.h"
#include "gx/system/GxList.h"
#include "gx/system/GxQuadTree.h"
#include "gx/util/GxRandom.h"
#include "gx/util/GxRect.h"

namespace {

namespace GxG = gx::GxG;
using gx::GxObject;
using gx::Ref;
using gx::group::GxGroup;
using Pair = std::pair<GxObject*, GxObject*>;

// The world of a 320 x 180 game.
class GxGOverlapTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const gx::util::GxRect& b = *GxG::worldBounds;
    saved = {b.x, b.y, b.width, b.height};
    GxG::worldBounds->set(-10, -10, 340, 200);
  }
  void TearDown() override { GxG::worldBounds->set(saved[0], saved[1], saved[2], saved[3]); }

  Ref<GxObject> add(const Ref<GxGroup>& group, double x, double y, double w = 8, double h = 8) {
    Ref<GxObject> o = gx::make<GxObject>(x, y, w, h);
    group->add(o);
    return o;
  }

  // Every pair that the test reported, each once, with the order kept.
  std::set<Pair> reported(GxGroup* a, GxGroup* b = nullptr) {
    std::set<Pair> pairs;
    GxG::overlap(a, b, [&](GxObject* x, GxObject* y) {
      EXPECT_NE(x, y);
      pairs.emplace(x, y);
    });
    return pairs;
  }

  static bool overlapping(const GxObject* a, const GxObject* b) {
    return a->x + a->width > b->x && b->x + b->width > a->x && a->y + a->height > b->y &&
           b->y + b->height > a->y;
  }

  // Every pair of the group's members whose current areas overlap, each in
  // address order.
  static std::set<Pair> overlappingPairs(const GxGroup& group) {
    std::set<Pair> pairs;
    for (int i = 0; i < group.length; ++i)
      for (int j = i + 1; j < group.length; ++j) {
        auto* a = static_cast<GxObject*>(group.members[i].get());
        auto* b = static_cast<GxObject*>(group.members[j].get());
        if (overlapping(a, b)) pairs.emplace(std::min(a, b), std::max(a, b));
      }
    return pairs;
  }

  std::array<double, 4> saved{};
};

Ref<GxGroup> scatter(int count, std::int32_t seed) {
  gx::util::GxRandom::set_globalSeed(seed);
  auto group = gx::make<GxGroup>();
  for (int i = 0; i < count; ++i) {
    using gx::util::GxRandom;
    // Kept inside the world, so that every overlap lies in some node.
    group->add(gx::make<GxObject>(GxRandom::floatRanged(-10, 280), GxRandom::floatRanged(-10, 140),
                                  GxRandom::floatRanged(1, 40), GxRandom::floatRanged(1, 40)));
  }
  return group;
}

TEST_F(GxGOverlapTest, AGroupAgainstItselfReportsEveryOverlappingPairAndNoOther) {
  Ref<GxGroup> group = scatter(150, 42);
  std::set<Pair> pairs = reported(group.get());
  std::set<Pair> unordered;
  for (auto [a, b] : pairs) unordered.emplace(std::min(a, b), std::max(a, b));
  const std::set<Pair> expected = overlappingPairs(*group);
  ASSERT_GT(expected.size(), 20u);
  EXPECT_EQ(unordered, expected);
}

TEST_F(GxGOverlapTest, GroupAgainstGroupPairsEachFirstMemberWithTheSecondGroup) {
  Ref<GxGroup> first = scatter(60, 1);
  Ref<GxGroup> second = scatter(60, 2);
  // An object in both groups is never its own partner.
  first->add(second->members[0]);
  std::set<Pair> expected;
  for (auto& a : first->members)
    for (auto& b : second->members) {
      auto* x = static_cast<GxObject*>(a.get());
      auto* y = static_cast<GxObject*>(b.get());
      if (x != y && overlapping(x, y)) expected.emplace(x, y);
    }
  ASSERT_GT(expected.size(), 5u);
  EXPECT_EQ(reported(first.get(), second.get()), expected);
  // The same group twice is the group against itself.
  EXPECT_EQ(reported(first.get(), first.get()), reported(first.get()));
}

TEST_F(GxGOverlapTest, OnlyExistingCollidingObjectsWhoseSweptAreasOverlapStrictly) {
  auto group = gx::make<GxGroup>();
  Ref<GxObject> a = add(group, 0, 0);
  Ref<GxObject> edge = add(group, 8, 0);     // shares only an edge with a
  Ref<GxObject> dead = add(group, 2, 2);     // killed below
  Ref<GxObject> ghost = add(group, 3, 3);    // allows no collisions
  Ref<GxObject> far = add(group, 500, 500);  // outside the world
  Ref<GxObject> farToo = add(group, 502, 502);
  Ref<GxObject> mover = add(group, 100, 0);        // moved from 90 to 100 this frame
  Ref<GxObject> behind = add(group, 89, 0, 2, 8);  // only in mover's sweep
  mover->last->set(90, 0);
  dead->kill();
  ghost->allowCollisions = GxObject::NONE;
  // A group nested in the group is walked too.
  auto inner = gx::make<GxGroup>();
  Ref<GxObject> nested = add(inner, 4, 1);
  group->add(inner);

  std::set<Pair> pairs = reported(group.get());
  std::set<Pair> unordered;
  for (auto [x, y] : pairs) unordered.emplace(std::min(x, y), std::max(x, y));
  const std::set<Pair> expected = {
      {std::min(mover.get(), behind.get()), std::max(mover.get(), behind.get())},
      {std::min(a.get(), nested.get()), std::max(a.get(), nested.get())},
      {std::min(edge.get(), nested.get()), std::max(edge.get(), nested.get())}};
  EXPECT_EQ(unordered, expected);
}

TEST_F(GxGOverlapTest, TheProcessCallbackDecidesWhatCountsAndIsNotified) {
  auto group = gx::make<GxGroup>();
  add(group, 0, 0);
  add(group, 4, 4);
  int notified = 0;
  auto notify = [&](GxObject*, GxObject*) { ++notified; };
  EXPECT_FALSE(
      GxG::overlap(group.get(), nullptr, notify, [](GxObject*, GxObject*) { return false; }));
  EXPECT_EQ(notified, 0);
  EXPECT_TRUE(
      GxG::overlap(group.get(), nullptr, notify, [](GxObject*, GxObject*) { return true; }));
  EXPECT_EQ(notified, 1);
  EXPECT_TRUE(GxG::overlap(group.get()));
}

TEST_F(GxGOverlapTest, CollideSeparatesAndSetsTouchFlags) {
  auto bodies = gx::make<GxGroup>();
  auto floors = gx::make<GxGroup>();
  Ref<GxObject> body = add(bodies, 40, 12, 10, 10);
  body->last->set(40, 0);
  body->velocity->set(0, 120);
  Ref<GxObject> floor = add(floors, 0, 20, 300, 10);
  floor->immovable = true;
  std::vector<Pair> notified;
  EXPECT_TRUE(GxG::collide(bodies.get(), floors.get(),
                           [&](GxObject* a, GxObject* b) { notified.emplace_back(a, b); }));
  EXPECT_DOUBLE_EQ(body->y, 10);
  EXPECT_DOUBLE_EQ(body->velocity->y, 0);
  EXPECT_TRUE(body->isTouching(GxObject::FLOOR));
  EXPECT_TRUE(floor->isTouching(GxObject::CEILING));
  ASSERT_FALSE(notified.empty());
  EXPECT_EQ(notified.front(), Pair(body.get(), floor.get()));
}

// The elevator's case: a notify callback that collides its object with the
// level at once. The outer test must go on with its own callbacks.
TEST_F(GxGOverlapTest, ACallbackMayStartAnotherTest) {
  auto players = gx::make<GxGroup>();
  auto lifts = gx::make<GxGroup>();
  auto walls = gx::make<GxGroup>();
  add(players, 50, 50);
  add(lifts, 52, 52);
  add(lifts, 180, 52);
  add(walls, 54, 48);
  add(walls, 183, 55);

  int outer = 0;
  int inner = 0;
  int processed = 0;
  const bool result = GxG::overlap(
      players.get(), lifts.get(),
      [&](GxObject*, GxObject* lift) {
        ++outer;
        EXPECT_TRUE(GxG::overlap(lift, walls.get(), [&](GxObject*, GxObject*) { ++inner; }));
      },
      [&](GxObject*, GxObject*) {
        ++processed;
        return true;
      });
  EXPECT_TRUE(result);
  EXPECT_EQ(processed, 1);
  EXPECT_EQ(outer, 1);
  EXPECT_EQ(inner, 1);

  // A second player at the other lift: after the first lift's nested test
  // the outer one still reaches the second pair and notifies it.
  add(players, 179, 50);
  outer = inner = 0;
  EXPECT_TRUE(GxG::overlap(lifts.get(), players.get(), [&](GxObject* lift, GxObject*) {
    ++outer;
    GxG::overlap(lift, walls.get(), [&](GxObject*, GxObject*) { ++inner; });
  }));
  EXPECT_EQ(outer, 2);
  EXPECT_EQ(inner, 2);
}

// Objects of 2 to 6 pixels moved by up to 3 pixels this frame, all inside
// the world, so that a crowd of them overlaps here and there.
Ref<GxGroup> crowd(int count, std::int32_t seed) {
  using gx::util::GxRandom;
  GxRandom::set_globalSeed(seed);
  auto group = gx::make<GxGroup>();
  for (int i = 0; i < count; ++i) {
    Ref<GxObject> o =
        gx::make<GxObject>(GxRandom::floatRanged(-5, 320), GxRandom::floatRanged(-5, 180),
                           GxRandom::floatRanged(2, 6), GxRandom::floatRanged(2, 6));
    o->last->set(o->x - GxRandom::floatRanged(-3, 3), o->y - GxRandom::floatRanged(-3, 3));
    o->velocity->set(GxRandom::floatRanged(-90, 90), GxRandom::floatRanged(-90, 90));
    group->add(o);
  }
  return group;
}

// Every pair of a cell is tested, so the tree deepens with the crowd: a few
// hundred objects keep the world's six divisions, a crowd gets more, members
// of nested groups count too, and a crowd against one object tests few
// pairs, so it keeps six as well.
TEST_F(GxGOverlapTest, TheTreeDeepensWithTheCrowd) {
  struct Case {
    int direct, nested, second, expected;  // second: -1 for a group against itself
  };
  for (const Case c : {Case{40, 0, -1, 6}, Case{500, 76, -1, 6}, Case{500, 77, -1, 7},
                       Case{1000, 3000, -1, 16}, Case{4000, 0, 1, 6}, Case{1500, 0, 1500, 10}}) {
    Ref<GxGroup> group = crowd(c.direct, 7);
    group->add(crowd(c.nested, 8));
    Ref<GxGroup> second = c.second < 0 ? nullptr : crowd(c.second, 9);
    GxG::overlap(group.get(), second.get());
    EXPECT_EQ(gx::system::GxQuadTree::divisions, c.expected)
        << c.direct << " + " << c.nested << " against " << c.second;
  }
  // In a small world the cells stay at least a pixel wide.
  GxG::worldBounds->set(0, 0, 10, 10);
  GxG::overlap(crowd(3000, 3).get());
  EXPECT_EQ(gx::system::GxQuadTree::divisions, 10);
  GxG::worldBounds->set(-10, -10, 340, 200);
  // The world's divisions stay the least.
  GxG::worldDivisions = 9;
  GxG::overlap(crowd(40, 1).get());
  EXPECT_EQ(gx::system::GxQuadTree::divisions, 9);
  GxG::worldDivisions = 6;
}

TEST_F(GxGOverlapTest, ACrowdStillReportsEveryOverlappingPair) {
  Ref<GxGroup> group = crowd(3000, 42);
  std::vector<Pair> pairs;
  // Pairs that only meet in their sweeps are reported too; those are left
  // out here.
  GxG::overlap(group.get(), nullptr, [&](GxObject* a, GxObject* b) {
    if (overlapping(a, b)) pairs.emplace_back(std::min(a, b), std::max(a, b));
  });
  ASSERT_GT(gx::system::GxQuadTree::divisions, GxG::worldDivisions);
  const std::set<Pair> expected = overlappingPairs(*group);
  ASSERT_GT(expected.size(), 200u);
  EXPECT_EQ(std::set<Pair>(pairs.begin(), pairs.end()), expected);
}

TEST_F(GxGOverlapTest, AMemberThatIsNotAnObjectStopsTheTestWithAnError) {
  auto group = gx::make<GxGroup>();
  add(group, 0, 0);
  group->add(gx::make<gx::GxBasic>());
  const int trees = gx::system::GxQuadTree::_NUM_CACHED_QUAD_TREES;
  EXPECT_THROW(GxG::overlap(group.get()), gx::Error);
  // The tree went back all the same, and the next test works.
  EXPECT_GE(gx::system::GxQuadTree::_NUM_CACHED_QUAD_TREES, trees);
  group->members[1]->exists = false;
  add(group, 2, 2);
  EXPECT_TRUE(GxG::overlap(group.get()));
}

TEST_F(GxGOverlapTest, WithoutAStateThereIsNothingToTest) {
  if (GxG::get_state()) GTEST_SKIP() << "a game is running";
  EXPECT_FALSE(GxG::overlap());
}

}  // namespace
