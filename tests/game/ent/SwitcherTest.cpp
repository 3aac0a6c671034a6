/*
 * Runs a hero into blocks that turn it round and checks its facing, speed, camera dead zone and
 * boss damage count. Each test draws a small level from rows of characters, and start must build
 * it before switchers() or hero() is used. The first test lets the hero run by itself; the later
 * ones also place it by hand and call onCollide directly, so that the position at contact is
 * exact.
 */
#include <gtest/gtest.h>

#include "game/ent/EntGroup.h"
#include "game/ent/ObjectLevel.h"
#include "game/ent/Switcher.h"
#include "gx/GxCamera.h"
#include "gx/animation/GxAnimationController.h"

namespace {

using game::ent::Switcher;
using gametest::Drawn;
using gametest::drawnLevelWith;
using gametest::property;
using gx::GxObject;

const std::map<char, Drawn> BLOCKS = {
    {'W', {"Switcher", ""}},
    {'F', {"Switcher", property("flipped", "true")}},
    {'N', {"Switcher", property("notifyBoss", "true")}},
    {'E', {"test.EarBoss", ""}},
};

class SwitcherTest : public gametest::PlayFixture {
 protected:
  static void SetUpTestSuite() { gametest::EarBoss::registerOnce(); }
  std::vector<Switcher*> switchers() const { return gametest::entsOf<Switcher>(play()); }
};

TEST_F(SwitcherTest, APlayerRunningIntoItsSideLeavesAtFullSpeedTheOtherWay) {
  start(drawnLevelWith(
      {
          "..............................",
          "..W......S..........W.........",
          "##############################",
      },
      BLOCKS));
  ASSERT_GT(framesUntil([&] { return hero().facing == GxObject::LEFT; }), 0);
  // In the frame of the turn: full speed left, the dead zone mirrored for
  // the 12 px wide hero.
  EXPECT_EQ(hero().velocity->x, -hero().maxVelocity->x);
  // Facing right the dead zone starts at 48, so in the 320 px wide view its mirror is 320 - 48 -
  // 12 = 260.
  EXPECT_EQ(hero().cam->deadzone->x, 260);
  EXPECT_EQ(hero().cam->deadzone->y, 36);
  EXPECT_EQ(hero().cam->deadzone->width, 24);
  EXPECT_EQ(hero().cam->deadzone->height, 108);
  // Index 1 is the right-hand block at column 20, the first one met by a hero starting at column 9
  // and running right.
  EXPECT_EQ(switchers()[1]->animation->get_name(), "switch");
  ASSERT_GT(framesUntil([&] { return hero().facing == GxObject::RIGHT; }), 0);
  EXPECT_EQ(hero().velocity->x, hero().maxVelocity->x);
  EXPECT_EQ(hero().cam->deadzone->x, 48);
  // Two turns have happened by now, but neither block has notifyBoss set.
  EXPECT_EQ(hero().bossDmg, 0);
}

TEST_F(SwitcherTest, APlayerOnTopIsNotTurnedButOneEvenSlightlyBelowItsTopIs) {
  start(drawnLevelWith(
      {
          "..............",
          "..S...........",
          "..W...........",
          "##############",
      },
      BLOCKS));
  Switcher& s = *switchers()[0];
  // Landing on it and running across it.
  run->frames(30);
  EXPECT_EQ(hero().facing, GxObject::RIGHT);
  EXPECT_GT(hero().velocity->x, 0);
  // The hero's bottom equals the block's top exactly, which still counts as standing on it; 0.01
  // px lower counts as a side hit.
  hero().set_y(s.y - hero().height);
  s.onCollide(&hero());
  EXPECT_EQ(hero().facing, GxObject::RIGHT);
  hero().set_y(s.y - hero().height + 0.01);
  s.onCollide(&hero());
  EXPECT_EQ(hero().facing, GxObject::LEFT);
}

TEST_F(SwitcherTest, ABossNotifyingSwitcherCountsEachTurnAndFlippingChangesOnlyTheLook) {
  start(drawnLevelWith(
      {
          "..............",
          "..S...........",
          "..W.F.N.....E.",
          "##############",
      },
      BLOCKS));
  const std::vector<Switcher*> s = switchers();
  ASSERT_EQ(s.size(), 3u);
  EXPECT_FALSE(s[0]->flipX);
  EXPECT_TRUE(s[1]->flipX);
  auto& boss = dynamic_cast<gametest::EarBoss&>(*play().bosses.at(0));
  for (Switcher* one : s) {
    // Level tops put the hero's bottom below the block's top, and facing is reset because the
    // previous block turned it left.
    hero().set_y(one->y);
    hero().set_facing(GxObject::RIGHT);
    one->onCollide(&hero());
    // Flipped or not, a player facing right is turned left.
    EXPECT_EQ(hero().facing, GxObject::LEFT);
  }
  // Three turns, but only the block drawn as N counts.
  EXPECT_EQ(hero().bossDmg, 1);
  ASSERT_EQ(boss.heard.size(), 1u);
  EXPECT_EQ(boss.heard[0], std::make_pair(1, false));
}

}  // namespace
