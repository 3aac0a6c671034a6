/*
 * Checks how a wall placed in a drawn level acts on the hero: it blocks a run from the side, and
 * standing on top clears the grass flag. Each test starts its own level and steps frames before it
 * reads positions.
 */
#include <gtest/gtest.h>

#include "game/ent/EntGroup.h"
#include "game/ent/ObjectLevel.h"
#include "game/ent/Wall.h"

namespace {

using game::ent::Wall;
using gametest::Drawn;
using gametest::drawnLevelWith;
using gx::GxObject;

const std::map<char, Drawn> WALL = {{'X', {"Wall", ""}}};

class WallTest : public gametest::PlayFixture {
 protected:
  Wall& wall() const { return *gametest::entsOf<Wall>(play()).at(0); }
};

TEST_F(WallTest, StopsARunningPlayerWithoutTurningIt) {
  start(drawnLevelWith(
      {
          "..............",
          "..S.....X.....",
          "##############",
      },
      WALL));
  EXPECT_TRUE(wall().immovable);
  EXPECT_EQ(wall().width, 16);
  EXPECT_EQ(wall().height, 32);
  run->frames(90);
  EXPECT_EQ(hero().x + hero().width, wall().x);
  EXPECT_EQ(hero().velocity->x, 0);
  EXPECT_EQ(hero().facing, GxObject::RIGHT);
  EXPECT_TRUE(hero().affected);
}

TEST_F(WallTest, APlayerStandingOnItIsOffTheGrassOneBesideItKeepsTheFlag) {
  start(drawnLevelWith(
      {
          "..S...........",
          "..............",
          "..X...........",
          "##############",
      },
      WALL));
  // Held so that the hero, which runs by itself, stays above the wall's column and lands on it.
  run->pressKey("A");
  run->frames(10);
  EXPECT_EQ(hero().y + hero().height, wall().y);
  EXPECT_FALSE(hero().isOnGrass);
  hero().isOnGrass = true;
  // Puts the hero's feet one pixel below the wall's top, so the direct onCollide call must not
  // count it as standing there.
  hero().set_y(wall().y - hero().height + 1);
  wall().onCollide(&hero());
  EXPECT_TRUE(hero().isOnGrass);
}

}  // namespace
