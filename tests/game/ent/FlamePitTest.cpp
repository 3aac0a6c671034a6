/*
 * Checks the cycle of a flame pit: a hero within 64 pixels sideways starts a warning, the flame
 * follows and burns him, and the pit is then spent until the restart. The pit holds its marker and
 * its flame, which sit in different groups of the level. Some tests let the hero run and count
 * frames until a state changes; the last one places the heroes by hand and calls update once for
 * each case.
 */
#include <gtest/gtest.h>

#include "TrapFixture.h"
#include "game/Reg.h"
#include "game/ent/FlamePit.h"
#include "game/ent/FlamePitFlame.h"
#include "game/ent/FlamePitMarker.h"
#include "game/ent/Gib.h"
#include "gx/util/GxRect.h"

namespace {

using game::ent::FlamePit;
using game::ent::FlamePitFlame;
using game::ent::FlamePitMarker;

// Rows count from 0: the ground is rows 3 and 4, and the tests name row 3 for what they place.
const std::vector<std::string> FLOOR = {
    "....................", "....................", "....................",
    "####################", "####################",
};

// Seconds in one frame, used to turn frame counts into time.
constexpr double STEP = 0.016;

class FlamePitTest : public gametest::TrapFixture {
 protected:
  // A hero running from column 2 into a pit at the given column.
  FlamePit& level(int pitColumn = 12) {
    // Starting another level replaces this one, so the returned pit is good only until the next
    // call.
    start(gametest::placedLevel(FLOOR, {{"Spawn", 2, 3, ""}, {"FlamePit", pitColumn, 3, ""}}));
    return *find<FlamePit>();
  }
};

TEST_F(FlamePitTest, BuildsItsMarkerOnTopAndItsHiddenFlameAboveTheLevel) {
  FlamePit& pit = level();
  ASSERT_TRUE(pit.marker && pit.flame);
  EXPECT_EQ(pit.height, 4);  // the plain pit
  EXPECT_EQ(pit.marker->x, pit.x + 2);
  EXPECT_EQ(pit.marker->y + pit.marker->height, pit.y);
  EXPECT_TRUE(gametest::listed(play().ents.get(), pit.marker.get()));
  EXPECT_EQ(pit.flame->x, pit.x);
  EXPECT_EQ(pit.flame->y + pit.flame->height, pit.y + pit.height);
  EXPECT_TRUE(gametest::listed(play().hud.get(), pit.flame.get()));
  EXPECT_FALSE(pit.flame->alive);
  EXPECT_EQ(FlamePit::pits, std::vector<gx::Ref<FlamePit>>{gx::Ref<FlamePit>(&pit)});
  // Among lava or snow tiles the pit is a crater.
  start(gametest::placedLevel(
      {"....................", "L...................", "####################"},
      {{"Spawn", 2, 2, ""}, {"FlamePit", 12, 2, ""}}));
  // One L tile in column 0 is enough, far from the pit in column 12.
  EXPECT_EQ(find<FlamePit>()->height, 5);
  EXPECT_EQ(FlamePit::pits.size(), 1u);  // the last level's pit is gone
}

TEST_F(FlamePitTest, NoGrassGrowsWhereAPitStands) {
  std::vector<gametest::Placed> placed = {{"Spawn", 1, 3, ""}};
  for (int column = 2; column < 20; column += 2) placed.push_back({"FlamePit", column, 3, ""});
  start(gametest::placedLevel(FLOOR, placed));
  gx::tile::GxTilemap& map = *play().levelTilemap();
  for (int column = 2; column < 20; column += 2) {
    // Row 2 is the cell just above the ground, where tiles 1 to 4 would be grass.
    const std::int32_t tile = map.getTile(column, 2);
    EXPECT_TRUE(tile < 1 || tile > 4) << column << ": " << tile;
  }
}

TEST_F(FlamePitTest, WarnsThenErupts0_3sLaterFor0_5sBurnsTheHeroAndIsSpentUntilTheRestart) {
  FlamePit& pit = level();
  Quelbrand& p = hero();
  // framesUntil gives -1 if the limit passes first, so a positive count means the pit was set off
  // in time.
  ASSERT_GT(framesUntil([&] { return pit.erupting; }, 120), 0);
  EXPECT_LE(std::abs(pit.x - p.x), 64);
  EXPECT_EQ(anim(pit), "warn");
  EXPECT_FALSE(pit.flame->alive);

  const int warned = framesUntil([&] { return pit.flame->alive; }, 60);
  // With one frame of tolerance, 18 or 19 frames pass: 0.288 or 0.304 s.
  EXPECT_NEAR(warned * STEP, 0.3, STEP);
  EXPECT_EQ(anim(pit), "warn");
  int most = 0;
  const int burning = framesUntil(
      [&] {
        // Sampled on each frame, keeping the largest count, so a count that drops again cannot
        // hide a death.
        most = std::max(most, deaths());
        return !pit.flame->alive;
      },
      60);
  EXPECT_NEAR(burning * STEP, 0.5, STEP);
  // The hero ran into the flame and burnt once.
  EXPECT_EQ(most, 1);
  EXPECT_TRUE(p.burnt);
  // The mask drops the alpha byte: the hero turns black whatever his opacity.
  EXPECT_EQ(p.color & 0xFFFFFF, 0);
  EXPECT_EQ(lastDeath().impulse->y, -422.5);
  EXPECT_DOUBLE_EQ(p.respawnTimer->time, 0.65);

  // Spent: the dead hero lies in range, yet nothing fires until the restart.
  EXPECT_TRUE(pit.erupted);
  // The respawn comes 0.65 s after the burn and the flame lasts 0.5 s, which leaves about 0.15 s
  // or more with the pit spent and the hero still dead.
  EXPECT_FALSE(pit.erupting);
  EXPECT_EQ(anim(pit), "idle");
  ASSERT_GT(framesUntil([&] { return p.affected; }, 30), 0);
  EXPECT_EQ(anim(*p.gib), game::ent::Gib::BURNT);
  EXPECT_FALSE(pit.erupted);
  EXPECT_FALSE(pit.flame->alive);
  // Ready again for the next run.
  EXPECT_GT(framesUntil([&] { return pit.erupting; }, 120), 0);
}

TEST_F(FlamePitTest, AResetOrDestroyDuringTheWarningCancelsTheEruption) {
  for (const bool destroy : {false, true}) {
    FlamePit& pit = level();
    ASSERT_GT(framesUntil([&] { return pit.erupting; }, 120), 0);
    // An own reference keeps the flame readable after the pit is destroyed.
    const gx::Ref<FlamePitFlame> flame = pit.flame;
    // The hero stays out of range from here on.
    holdStop();
    hero().set_x(0);
    if (destroy)
      pit.destroy();
    else
      pit.resetEnt();
    EXPECT_EQ(pit.timer, nullptr);
    // Here -1 is the wanted result: 60 frames are 0.96 s, over three times the 0.3 s warning, and
    // no flame appeared.
    EXPECT_EQ(framesUntil([&] { return flame->alive; }, 60), -1) << destroy;
    if (!destroy) {
      EXPECT_EQ(anim(pit), "idle");
      EXPECT_FALSE(pit.erupting);
      EXPECT_FALSE(pit.erupted);
    }
    run->releaseKey("A");
  }
}

TEST_F(FlamePitTest, WhoSetsItOffAlone_AnyoneInRange_InAMatchOnlyTheLivingInsideTheWorld) {
  struct Case {
    int players;
    bool affected;
    double dx, dy;
    bool fires;
  };
  // The range includes 64 on both sides and ends before 65. Alone, even a dead hero sets the pit
  // off; with two players he must be alive and inside the world.
  const Case cases[] = {
      {1, true, 64, 0, true},     {1, true, -64, 0, true},
      {1, true, 65, 0, false},    {1, false, 10, 0, true},  // a dead hero in range
      {1, true, 10, -400, true},                            // only the horizontal distance counts
      {2, true, 10, 0, true},     {2, false, 10, 0, false},
      {2, true, 10, 1000, false},  // fallen out of the world
  };
  for (const Case& c : cases) {
    joinPlayers(c.players);
    FlamePit& pit = level(18);
    holdStop();
    // Everyone else far away.
    for (const auto& other : play().players) other->set_x(pit.x - 300);
    Quelbrand& p = hero();
    p.affected = c.affected;
    p.set_x(pit.x + c.dx);
    p.set_y(pit.y + c.dy);
    // Called directly, so the pit judges the exact positions set above before any motion changes
    // them.
    pit.update();
    EXPECT_EQ(pit.erupting, c.fires)
        << c.players << " " << c.affected << " " << c.dx << " " << c.dy;
    run->releaseKey("A");
  }
  // The joined players are static state and would carry over into later tests.
  game::menu::multi::MultiMenu::setups.clear();
}

}  // namespace
