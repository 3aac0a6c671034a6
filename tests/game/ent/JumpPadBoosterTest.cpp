/*
 * Checks how a jump pad and a booster throw the hero. Three tests put him on the object by hand,
 * with chosen contact flags and velocity, and call its update() once, so that the outcome follows
 * from those values. The other two let him run into the object and watch the flight until he
 * lands. As y grows downwards, an upward throw is a negative velocity and the highest point is the
 * smallest y.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "TrapFixture.h"
#include "game/ent/Booster.h"
#include "game/ent/JumpPad.h"
#include "gx/animation/GxAnimation.h"
#include "platform/Assets.h"

namespace {

using game::ent::Booster;
using game::ent::JumpPad;
using gx::GxObject;

// Rows 0 to 7 are air and rows 8 and 9 ground, so an object placed at row 8 stands on the ground.
const std::vector<std::string> FLOOR = {
    "..............................", "..............................",
    "..............................", "..............................",
    "..............................", "..............................",
    "..............................", "..............................",
    "##############################", "##############################",
};

class JumpPadBoosterTest : public gametest::TrapFixture {
 protected:
  // The hero standing still far from the object, which stands at column 20.
  template <class T>
  T& standingNear(const std::string& name, const std::string& properties = "") {
    // Each call starts a new level, so the loops fetch the object again for every case. They also
    // release A at the end of a case, or the key would still be down in the next one.
    start(gametest::placedLevel(FLOOR, {{"Spawn", 2, 8, ""}, {name, 20, 8, properties}}));
    holdStop();
    run->frames(2);
    return *find<T>();
  }
  // Puts the hero on the object with the given contacts and velocity.
  void onIt(const gx::GxObject& o, std::int32_t touching, std::int32_t wasTouching, double vy) {
    // y is a sprite's top edge, so this lines up the hero's feet with the object's bottom. The
    // contacts are written by hand because the tests call update() without a collision pass in
    // between.
    Quelbrand& p = hero();
    p.set_x(o.x + 2);
    p.set_y(o.y + o.height - p.height);
    p.touching = touching;
    p.wasTouching = wasTouching;
    p.velocity->set(0, vy);
  }
};

TEST_F(JumpPadBoosterTest, AJumpPadLaunchesAHeroOnTheFloorAtOnePointSevenFiveTimesItsJump) {
  struct Case {
    std::int32_t touching, wasTouching;
    bool launched;
  };
  for (const Case c : {Case{GxObject::DOWN, GxObject::NONE, true},
                       Case{GxObject::NONE, GxObject::DOWN, true},  // the floor of the last update
                       Case{GxObject::NONE, GxObject::NONE, false},
                       Case{GxObject::UP | GxObject::LEFT, GxObject::NONE, false}}) {
    JumpPad& pad = standingNear<JumpPad>("JumpPad");
    EXPECT_EQ(pad.height, 3);
    EXPECT_EQ(pad.offset->y, 5);
    onIt(pad, c.touching, c.wasTouching, 0);
    pad.update();
    // 1.75 * -325, the hero's jump velocity, is -568.75.
    EXPECT_EQ(hero().velocity->y, c.launched ? -568.75 : 0) << c.touching << c.wasTouching;
    EXPECT_EQ(hero().startSoaring, c.launched);
    EXPECT_EQ(anim(pad), c.launched ? "jump" : "");
    run->releaseKey("A");
  }
}

TEST_F(JumpPadBoosterTest, AJumpPadRestartsItsAnimationAtEachLaunch) {
  JumpPad& pad = standingNear<JumpPad>("JumpPad");
  onIt(pad, GxObject::DOWN, GxObject::NONE, 0);
  pad.update();
  // Gives the animation time to leave its first frame; otherwise the check for frame 0 below would
  // pass without a restart.
  run->frames(10);  // part of the way through
  ASSERT_EQ(anim(pad), "jump");
  onIt(pad, GxObject::DOWN, GxObject::NONE, 0);
  pad.update();
  EXPECT_EQ(pad.animation->get_curAnim()->curFrame, 0);
}

TEST_F(JumpPadBoosterTest, AHeroRunningOverAPadSoarsAndLandsAlive) {
  start(gametest::placedLevel(FLOOR, {{"Spawn", 2, 8, ""}, {"JumpPad", 10, 8, ""}}));
  Quelbrand& p = hero();
  const double floorY = p.y;
  double highest = p.y;
  // Up and down again: more than a second in the air, which the jump pad
  // allows for.
  ASSERT_GT(framesUntil(
                [&] {
                  // highest starts at floorY, so standing on the floor can't end the wait before
                  // he has risen more than 100 pixels.
                  highest = std::min(highest, p.y);
                  return highest < floorY - 100 && p.y == floorY;
                },
                240),
            0);
  EXPECT_TRUE(p.affected);
}

TEST_F(JumpPadBoosterTest, ABoosterThrowsALivingHeroOnItSidewaysAndUpAndItsLeverSwingsUp) {
  struct Case {
    std::string name;
    bool left, affected;
    std::int32_t touching;
    double vy;              // before
    double throwX, throwY;  // after; 0, 0: not thrown
    double angle;           // of the lever once it has swung
  };
  const double jump = Quelbrand::JUMP_VELOCITY;
  // The -50 of the rising hero is replaced, not added to: with a jump of -325 he gets -325 -
  // 216.67 = -541.67, the standing one just -216.67.
  const Case cases[] = {
      {"standing", false, true, GxObject::DOWN, 0, 400, jump / 1.5, 90},
      {"rising", false, true, GxObject::DOWN, -50, 400, jump + jump / 1.5, 90},
      {"left", true, true, GxObject::DOWN, 0, -400, jump / 1.5, -90},
      {"dead", false, false, GxObject::DOWN, 0, 0, 0, 0},
      {"in the air", false, true, GxObject::NONE, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    Booster& booster =
        standingNear<Booster>("Booster", c.left ? gametest::property("left", "true") : "");
    EXPECT_EQ(booster.height, 5) << c.name;
    EXPECT_EQ(booster.flipX, c.left) << c.name;
    EXPECT_EQ(booster.origin->x, c.left ? 0 : 15) << c.name;
    Quelbrand& p = hero();
    onIt(booster, c.touching, GxObject::NONE, c.vy);
    p.affected = c.affected;
    booster.update();
    EXPECT_EQ(booster.fired, c.throwX != 0) << c.name;
    EXPECT_EQ(p.velocity->x, c.throwX) << c.name;
    EXPECT_DOUBLE_EQ(p.velocity->y, c.throwX != 0 ? c.throwY : c.vy) << c.name;
    if (c.throwX != 0) {
      EXPECT_EQ(p.maxVelocity->x, 400) << c.name;
    }
    // The lever swings up in about 0.09 s and stays upright.
    p.set_x(0);
    // Ten 16 ms frames are 0.16 s, longer than the swing. The hero waits at x 0, off the lever.
    run->frames(10);
    EXPECT_EQ(booster.angle, c.angle) << c.name;
    EXPECT_EQ(booster.angularVelocity, 0) << c.name;
    booster.resetEnt();
    EXPECT_EQ(booster.angle, 0) << c.name;
    EXPECT_FALSE(booster.fired) << c.name;
    run->releaseKey("A");
  }
}

TEST_F(JumpPadBoosterTest, TheBoosterTestLevelThrowsTheHeroOverAGapTooWideToJump) {
  const std::optional<std::string> text = platform::Assets::getText("assets/data/TestBooster.tmx");
  ASSERT_TRUE(text);
  start(*text);
  Booster& booster = *find<Booster>();
  Quelbrand& p = hero();
  ASSERT_GT(framesUntil([&] { return booster.fired; }, 180), 0);
  EXPECT_EQ(p.velocity->x, 400);
  // It lands on the far floor, two rows lower, past the gap, alive.
  const double farFloor = 180 + 10 * 16;
  ASSERT_GT(framesUntil([&] { return p.isTouching(GxObject::DOWN); }, 120), 0);
  // Feet at 340 rule out the near floor, which lies at 340 - 32 = 308.
  EXPECT_EQ(p.y + p.height, farFloor);
  EXPECT_GE(p.x, 19 * 16);
  EXPECT_TRUE(p.affected);
  EXPECT_EQ(booster.angle, 90);
}

}  // namespace
