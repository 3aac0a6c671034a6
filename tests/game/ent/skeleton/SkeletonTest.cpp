#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/Reg.h"
#include "game/ent/ObjectLevel.h"
#include "game/ent/char/qb/DeadState.h"
#include "game/ent/char/qb/ShakeHeadState.h"
#include "game/ent/skeleton/Hand.h"
#include "game/ent/skeleton/Jaw.h"
#include "game/ent/skeleton/Sequence.h"
#include "game/ent/skeleton/Skeleton.h"
#include "game/ent/skeleton/ThumperSprite.h"
#include "gx/addons/GxTrailArea.h"
#include "gx/tweens/GxTween.h"

namespace {

using game::ent::skeleton::Hand;
using game::ent::skeleton::Jaw;
using game::ent::skeleton::Skeleton;
using game::ent::skeleton::ThumperSprite;
using gametest::Drawn;
using gametest::drawnLevelWith;
using gametest::entsOf;

const std::map<char, Drawn> BOSS = {
    {'K', {"skeleton.Skeleton", ""}},
    {'N', {"skeleton.Skeleton", gametest::property("noportal", "true")}},
    {'T', {"Teleporter", ""}}};

const std::vector<std::string> ARENA = {
    "................................", "................................",
    "................................", "...S...................K........",
    "################################",
};

class SkeletonTest : public gametest::PlayFixture {
 protected:
  void startArena(const std::vector<std::string>& rows = ARENA) {
    start(drawnLevelWith(rows, BOSS));
    run->pressKey("A");
  }
  Skeleton& boss() const { return *entsOf<Skeleton>(play()).at(0); }
  // The head, both fists and the jaw.
  std::vector<ThumperSprite*> strikers() const {
    Skeleton& s = boss();
    return {&s, s.left.get(), s.right.get(), s.jaw.get()};
  }
  // A single play, or a match of two.
  void startFight(bool match) {
    if (match) {
      joinPlayers(2);
      game::Reg::multiplayer = true;
    }
    startArena();
  }
};

std::string playName(bool match) {
  return match ? "match" : "single";
}

TEST_F(SkeletonTest, TheHeadBuildsItsRigAroundItselfWithTheExitOnTop) {
  startArena();
  Skeleton& s = boss();
  ASSERT_EQ(play().bosses.size(), 1u);
  EXPECT_EQ(play().bosses[0].get(), &s);
  EXPECT_EQ(s.targetY - s.initialY, 32);
  EXPECT_EQ(s.height, 29);
  ASSERT_TRUE(s.left && s.right && s.jaw && s.body && s.upperJaw);
  // Fists 30 px either side of the head, the right one drawn flipped.
  EXPECT_EQ(s.left->x + s.left->width + 30, s.x);
  EXPECT_EQ(s.right->x, s.x + s.width + 30);
  EXPECT_TRUE(s.right->flipX);
  EXPECT_EQ(s.left->targetY - s.left->initialY, 40);
  // The jaw rests two pixels under the head and drops 32 px.
  EXPECT_EQ(s.jaw->initialY, s.initialY + s.height + 2);
  EXPECT_EQ(s.jaw->targetY - s.jaw->initialY, 32);
  EXPECT_EQ(s.body->y + s.body->height, s.initialY + s.height + Skeleton::GROUND_OFFSET);
  ASSERT_TRUE(s.portal);
  EXPECT_EQ(play().portal.get(), s.portal.get());
  EXPECT_EQ(s.portal->y + s.portal->height, s.y);
  auto* trail = dynamic_cast<gx::addons::GxTrailArea*>(play().trail.get());
  ASSERT_TRUE(trail);
  EXPECT_EQ(trail->get_width(), std::floor(s.right->x + s.right->width + 16));
  EXPECT_EQ(trail->greenOffset, -100);
  EXPECT_TRUE(gametest::listed(play().toCollide.get(), &s));
  EXPECT_TRUE(gametest::listed(play().toCollide.get(), s.jaw.get()));
}

TEST_F(SkeletonTest, WithNoPortalNoExitIsBuilt) {
  startArena({
      "................................",
      "................................",
      "................................",
      "...S...................N........",
      "################################",
  });
  EXPECT_FALSE(boss().portal);
  EXPECT_FALSE(play().portal);
}

TEST_F(SkeletonTest, StageZeroSlamsEverythingThenTheFistsOnTheirRhythm) {
  startArena();
  Skeleton& s = boss();
  run->frame();
  EXPECT_EQ(topState(), game::ent::chr::qb::ShakeHeadState::staticClass());
  // The first step slams head, jaw and both fists together.
  EXPECT_TRUE(s.tween && s.left->tween && s.right->tween && s.jaw->tween);
  ASSERT_GT(framesUntil([&] { return s.left->y == s.left->targetY; }, 40), 0);
  EXPECT_EQ(s.y, s.targetY);
  // Back up, the slam over.
  ASSERT_GT(framesUntil([&] { return !s.left->tween; }, 60), 0);
  EXPECT_EQ(s.left->y, s.left->initialY);
  // The fists come down again at 1.5 s of the script, every 1.06 s after.
  std::vector<int> slams;
  bool moving = false;
  for (int k = 0; k < 250; ++k) {
    run->frame();
    const bool now = static_cast<bool>(s.left->tween);
    if (now && !moving) slams.push_back(k);
    moving = now;
  }
  ASSERT_GE(slams.size(), 3u);
  EXPECT_NEAR(slams[1] - slams[0], 66, 1);
  EXPECT_NEAR(slams[2] - slams[1], 66, 1);
}

TEST_F(SkeletonTest, ProgressReportsMoveTheScriptOnAndTheFinalFreezesIt) {
  startArena();
  Skeleton& s = boss();
  run->frames(3);
  s.playerTeleported(1);
  EXPECT_EQ(s.curStage, 1);
  EXPECT_DOUBLE_EQ(s.sequence->curTime, -0.5);
  EXPECT_DOUBLE_EQ(s.sequence->maxTime, 1.05);
  ASSERT_EQ(s.sequence->actions.size(), 3u);
  // Every part heads back to rest.
  EXPECT_TRUE(s.left->tween && s.jaw->tween && s.tween);
  run->frames(5);
  s.playerTeleported(1);  // the same count again: ignored
  EXPECT_GT(s.sequence->curTime, -0.5);
  s.playerTeleported(3);
  EXPECT_EQ(s.curStage, 3);
  EXPECT_EQ(s.sequence->actions.size(), 3u);
  s.playerTeleported(2);
  EXPECT_EQ(s.curStage, 3);
  s.playerTeleported(3, true);  // not above the stage: ignored too
  EXPECT_TRUE(play().trail->visible);
  s.playerTeleported(4, true);
  EXPECT_DOUBLE_EQ(s.sequence->curTime, -3.5);
  EXPECT_FALSE(s.leftEmitter->on);
  EXPECT_FALSE(play().trail->visible);
  // A restart brings stage 0 back.
  play().resetEnts();
  EXPECT_EQ(s.curStage, 0);
  EXPECT_DOUBLE_EQ(s.sequence->maxTime, 2.05);
}

TEST_F(SkeletonTest, ATeleportOnTheWayMovesTheSkullToStageOne) {
  start(drawnLevelWith(
      {
          "................................................",
          "................................................",
          "................................................",
          "...S...T......T.........................K.......",
          "################################################",
      },
      BOSS));
  Skeleton& s = boss();
  ASSERT_GT(framesUntil([&] { return hero().bossDmg == 1; }, 400), 0);
  EXPECT_EQ(s.curStage, 1);
  EXPECT_DOUBLE_EQ(s.sequence->maxTime, 1.05);
  EXPECT_EQ(s.sequence->actions.size(), 3u);
  // The half-second pause of the new script (its first step may have run).
  EXPECT_NEAR(s.sequence->curTime, -0.5, 1.0 / 62 + 1e-9);
}

TEST_F(SkeletonTest, APlayerInsideTheHeadIsEatenAndTheJawFreezes) {
  startArena();
  Skeleton& s = boss();
  run->frame();
  // Inside the head's box (the collisions would push it out before the
  // head's own update, so the head is updated at once).
  hero().set_x(s.x + 4);
  hero().set_y(s.y + 4);
  s.update();
  EXPECT_FALSE(hero().affected);
  EXPECT_EQ(hero().scale->y, 0.75);
  EXPECT_EQ(s.animation->get_name(), "holding");
  EXPECT_TRUE(s.jaw->paused);
  EXPECT_FALSE(s.jaw->active);
}

// The stage 0 slam of the left fist comes down on a player standing under it:
// one death however many frames the fist goes on pressing; in single play the
// fist settles on the player, in a match it goes on with its slam.
TEST_F(SkeletonTest, AFistCrushesAPlayerOnceHoweverLongItPresses) {
  for (const bool match : {false, true}) {
    SCOPED_TRACE(playName(match));
    startFight(match);
    run->frame();
    Hand& fist = *boss().left;
    ASSERT_TRUE(fist.tween);
    hero().set_x(fist.x + 2);
    hero().velocity->x = 0;
    ASSERT_GT(framesUntil([&] { return !hero().affected; }, 60), 0);
    EXPECT_TRUE(hero().beingCrushed);
    // Counted until just before a single player's restart, 0.3 s after the death.
    std::size_t deaths = 0;
    for (int k = 0; k < 15; ++k) {
      run->frame();
      std::size_t n = 0;
      for (const auto& state : hero().fsm->states)
        n += state->getClass() == game::ent::chr::qb::DeadState::staticClass();
      deaths = std::max(deaths, n);
    }
    EXPECT_EQ(deaths, 1u);
    EXPECT_EQ(fist.crushed, !match);
  }
}

// A single player's self-destruct freezes every striker where it is while the
// level restarts; in a match the others play on and the skull strikes on.
TEST_F(SkeletonTest, ASinglePlayersSelfDestructFreezesTheStrikers) {
  for (const bool match : {false, true}) {
    SCOPED_TRACE(playName(match));
    startFight(match);
    run->frames(3);
    std::vector<double> ys;
    for (const ThumperSprite* part : strikers()) {
      ASSERT_TRUE(part->tween);
      ys.push_back(part->y);
    }
    hero().electrocute();
    EXPECT_TRUE(hero().electrocuted);
    run->frames(10);
    for (std::size_t i = 0; i < ys.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(strikers()[i]->active, match);
      EXPECT_EQ(strikers()[i]->y != ys[i], match);
    }
  }
}

// A striker's slam tween calls back into it; destroying the striker cancels
// it, so nothing reaches a destroyed part while the level goes on.
TEST_F(SkeletonTest, ADestroyedStrikerTakesItsSlamWithIt) {
  startArena();
  run->frame();
  for (ThumperSprite* part : strikers()) {
    const gx::Ref<gx::tweens::GxTween> slam = part->tween;
    ASSERT_TRUE(slam);
    part->destroy();
    EXPECT_TRUE(slam->finished);
    EXPECT_FALSE(part->tween);
  }
  run->frames(60);
}

}  // namespace
