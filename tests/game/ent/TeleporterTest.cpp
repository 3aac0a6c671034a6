#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "game/ent/EntGroup.h"
#include "game/ent/ObjectLevel.h"
#include "game/ent/Teleporter.h"
#include "gx/group/GxGroup.h"

namespace {

using game::ent::Teleporter;
using gametest::Drawn;
using gametest::drawnLevelWith;
using gametest::property;

const std::map<char, Drawn> DOORS = {
    {'T', {"Teleporter", ""}},
    {'R', {"Teleporter", property("gfx", "red")}},
    {'Y', {"Teleporter", property("gfx", "yellow")}},
    {'W', {"Switcher", ""}},
    {'E', {"test.EarBoss", ""}},
};

class TeleporterTest : public gametest::PlayFixture {
 protected:
  static void SetUpTestSuite() { gametest::EarBoss::registerOnce(); }
  std::vector<Teleporter*> doors() const { return gametest::entsOf<Teleporter>(play()); }
  // Whether the hero arrived in the teleporter in the last frame: centred,
  // its bottom on the teleporter's bottom. The teleporters run before the
  // players, so the hero's position before its own motion is the arrival.
  static bool arrived(const Quelbrand& p, const Teleporter& t) {
    return p.last->x == t.x + t.width * 0.5 - p.width * 0.5 &&
           p.last->y + p.height == t.y + t.height;
  }
  bool standsIn(const Teleporter& t) const { return arrived(hero(), t); }
};

TEST_F(TeleporterTest, SendsThePlayerToTheOtherOfItsColourAndNotBackUntilItHasLeft) {
  start(drawnLevelWith(
      {
          "..............................",
          "..S..R....T........T.....W..E.",
          "##############################",
      },
      DOORS));
  const std::vector<Teleporter*> t = doors();
  ASSERT_EQ(t.size(), 3u);
  Teleporter& red = *t[0];
  Teleporter& a = *t[1];
  Teleporter& b = *t[2];
  EXPECT_EQ(Teleporter::teleporters.size(), 3u);
  // Run once right after the build: the motes already flow.
  for (Teleporter* door : t) {
    ASSERT_TRUE(door->emitter);
    EXPECT_TRUE(gametest::listed(play().emitters.get(), door->emitter.get()));
  }
  auto& boss = dynamic_cast<gametest::EarBoss&>(*play().bosses.at(0));

  // The lone red teleporter sends no one: the hero runs through it.
  bool passedRed = false;
  const int sent = framesUntil([&] {
    passedRed = passedRed || hero().overlaps(&red);
    return standsIn(b);
  });
  ASSERT_GT(sent, 0);
  EXPECT_TRUE(passedRed);
  EXPECT_EQ(hero().bossDmg, 1);
  ASSERT_EQ(boss.heard.size(), 1u);
  EXPECT_EQ(boss.heard[0], std::make_pair(1, false));
  // The camera catches up slowly.
  EXPECT_LT(hero().cam->followLerp, 8);
  EXPECT_FALSE(b.shouldWork[0]);
  EXPECT_FALSE(a.shouldWork[0]);
  // It runs on out of the destination without being sent back.
  EXPECT_GT(hero().velocity->x, 0);
  ASSERT_GT(framesUntil([&] { return b.shouldWork[0]; }), 0);
  EXPECT_GT(hero().x, b.x);
  // The switcher turns it; walking into b again sends it back to a.
  ASSERT_GT(framesUntil([&] { return standsIn(a); }), 0);
  EXPECT_EQ(hero().bossDmg, 2);
  EXPECT_LT(hero().velocity->x, 0);
}

TEST_F(TeleporterTest, WithThreeOfAColourThePlayerEndsInTheLastMadeAndEachArrivalCounts) {
  start(drawnLevelWith(
      {
          "..............................",
          "..S..Y......Y.......Y.........",
          "##############################",
      },
      DOORS));
  const std::vector<Teleporter*> t = doors();
  ASSERT_EQ(t.size(), 3u);
  ASSERT_GT(framesUntil([&] { return hero().bossDmg > 0; }), 0);
  EXPECT_TRUE(standsIn(*t[2]));
  EXPECT_EQ(hero().bossDmg, 2);
}

TEST_F(TeleporterTest, PlayersUseATeleporterEachForItsOwnSlot) {
  joinPlayers(2);
  start(drawnLevelWith(
      {
          "..............................",
          "..S..T...........T............",
          "##############################",
      },
      DOORS));
  const std::vector<Teleporter*> t = doors();
  // The second player waits; the first goes through alone.
  run->pressKey("H");
  ASSERT_GT(framesUntil([&] { return hero(0).bossDmg == 1; }), 0);
  EXPECT_EQ(hero(1).bossDmg, 0);
  EXPECT_FALSE(t[1]->shouldWork[0]);
  EXPECT_TRUE(t[1]->shouldWork[1]);
  run->releaseKey("H");
  ASSERT_GT(framesUntil([&] { return hero(1).bossDmg == 1; }), 0);
  EXPECT_TRUE(arrived(hero(1), *t[1]));
}

TEST_F(TeleporterTest, ARestartMakesEverySlotReadyAndStartsTheMotesAnew) {
  start(drawnLevelWith(
      {
          "..............................",
          "..S..T...........T............",
          "##############################",
      },
      DOORS));
  Teleporter& b = *doors()[1];
  ASSERT_GT(framesUntil([&] { return hero().bossDmg == 1; }), 0);
  const gx::GxBasic* motes = b.emitter.get();
  b.resetEnt();
  EXPECT_TRUE(b.shouldWork[0]);
  EXPECT_FALSE(b.emitter);
  EXPECT_FALSE(gametest::listed(play().emitters.get(), motes));
  // A player standing inside at the restart is sent in the first update.
  run->frame();
  EXPECT_EQ(hero().bossDmg, 2);
  EXPECT_TRUE(b.emitter);
}

TEST_F(TeleporterTest, ANewLevelForgetsTheLastLevelsTeleporters) {
  const std::string level = drawnLevelWith(
      {
          "..........",
          "..S..T..T.",
          "##########",
      },
      DOORS);
  start(level);
  start(level);
  ASSERT_EQ(Teleporter::teleporters.size(), 2u);
  for (const gx::Ref<Teleporter>& t : Teleporter::teleporters)
    EXPECT_TRUE(gametest::listed(play().ents.get(), t.get()));
}

}  // namespace
