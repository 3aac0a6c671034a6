#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "game/Reg.h"
#include "game/SoundsPlaying.h"
#include "game/ent/ObjectLevel.h"
#include "game/ent/ThumperDustEmitter.h"
#include "game/ent/char/qb/CtrlState.h"
#include "game/ent/char/qb/DeadState.h"
#include "game/ent/char/qb/ShakeHeadState.h"
#include "game/ent/skeleton/Hand.h"
#include "game/ent/skeleton/Jaw.h"
#include "game/ent/skeleton/JawHolder.h"
#include "game/ent/skeleton/Sequence.h"
#include "game/ent/skeleton/Skeleton.h"
#include "game/ent/skeleton/ThumperSprite.h"
#include "gx/GxCamera.h"
#include "gx/addons/GxTrailArea.h"
#include "gx/animation/GxAnimationController.h"
#include "gx/tweens/GxTween.h"
#include "platform/AudioDevice.h"
#include "platform/SoundAssets.h"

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

// The arena with the skull's script emptied once every part is back at rest:
// from then on a part moves only when the test makes it. Sounds stay
// playing, so the ones started can be counted.
class StrikingPartsTest : public SkeletonTest {
 protected:
  void SetUp() override {
    SkeletonTest::SetUp();
    platform::AudioDevice::useManualMixing(44100, 441);
  }
  void TearDown() override {
    run.reset();
    platform::AudioDevice::close();
    platform::SoundAssets::clear();
    SkeletonTest::TearDown();
  }
  void startStill(bool match = false) {
    startFight(match);
    boss().sequence->actions.clear();
    // Past the hero's head-shake at the sight of the skull, too.
    ASSERT_GT(framesUntil(
                  [&] {
                    for (const ThumperSprite* part : strikers())
                      if (part->tween) return false;
                    return topState() == game::ent::chr::qb::CtrlState::staticClass();
                  },
                  200),
              0);
  }
  // Puts the hero there, as if it had come there, not crossed the level.
  void place(double x) {
    hero().set_x(x);
    hero().last->x = x;
  }
  // Brings the part down for good (a one-way slam) and waits until it is.
  void holdDown(ThumperSprite& part) {
    part.shoot(0.1, 0, true);
    ASSERT_GT(framesUntil([&] { return part.y == part.targetY; }, 20), 0);
  }
  // The dust puffs alive whose spawn line is the bottom of the part.
  std::vector<game::ent::ThumperDustEmitter*> dustUnder(const ThumperSprite& part) const {
    std::vector<game::ent::ThumperDustEmitter*> found;
    for (const auto& member : play().emitters->members) {
      auto* dust = dynamic_cast<game::ent::ThumperDustEmitter*>(member.get());
      if (dust && dust->exists && dust->on == false &&
          dust->yPosition->min == part.y + part.height - 2 && anyParticleShows(*dust))
        found.push_back(dust);
    }
    return found;
  }
  static bool anyParticleShows(const gx::effects::particles::GxEmitter& e) {
    for (const auto& p : e.members)
      if (p && p->exists && p->visible) return true;
    return false;
  }
};

// A slam of 0.5 s: down with a slow start (quintIn), and on arrival a dust
// puff thrown left from the left half and one thrown right from the right
// half, the hero's view shaken by 0.01 (times the shake option) for 0.1 s
// and "boss_fist"; back up in 0.5 s, then the slam is over.
TEST_F(StrikingPartsTest, ASlamLandsWithDustAShakeAndTheFistsThud) {
  startStill();
  game::Reg::shakeMult = 2;
  Hand& fist = *boss().left;
  const double drop = fist.targetY - fist.initialY;
  const int thuds = gametest::soundsPlaying("boss_fist");
  fist.shoot(0.5, 0);
  run->frames(16);  // half way in time: a fifth power is still near the top
  EXPECT_LT(fist.y - fist.initialY, 0.05 * drop);
  EXPECT_EQ(gametest::soundsPlaying("boss_fist"), thuds);
  const int down = 16 + framesUntil([&] { return fist.y == fist.targetY; }, 30);
  EXPECT_NEAR(down * 0.016, 0.5, 0.02);
  EXPECT_EQ(gametest::soundsPlaying("boss_fist"), thuds + 1);
  const std::vector<game::ent::ThumperDustEmitter*> dust = dustUnder(fist);
  ASSERT_EQ(dust.size(), 2u);
  EXPECT_EQ(dust[0]->xPosition->min, fist.x);
  EXPECT_EQ(dust[0]->xVelocity->min, -70);
  EXPECT_EQ(dust[0]->xVelocity->max, -50);
  EXPECT_EQ(dust[1]->xPosition->min, fist.x + fist.width * 0.5);
  EXPECT_EQ(dust[1]->xVelocity->min, 50);
  EXPECT_EQ(dust[1]->xVelocity->max, 70);
  for (const auto* puff : dust) EXPECT_EQ(puff->xPosition->max, std::floor(fist.width * 0.5));
  const gx::GxCamera& view = *hero().cam;
  EXPECT_DOUBLE_EQ(view._fxShakeIntensity, 0.02);
  EXPECT_NEAR(view._fxShakeDuration, 0.1, 0.02);
  const int up = framesUntil([&] { return fist.y == fist.initialY; }, 60);
  EXPECT_NEAR(up * 0.016, 0.5, 0.02);
  EXPECT_FALSE(fist.tween);
  EXPECT_EQ(gametest::soundsPlaying("boss_fist"), thuds + 1) << "one thud a slam";
}

// Standing on a fist throws the player up at four times the jump speed with
// "boss_flick", the fist flicking ("flickmulti", the longer flick, in a
// match).
TEST_F(StrikingPartsTest, StandingOnAFistThrowsThePlayerUpAtFourTimesTheJump) {
  for (const bool match : {false, true}) {
    SCOPED_TRACE(playName(match));
    startStill(match);
    Hand& fist = *boss().left;
    holdDown(fist);
    hero().set_x(fist.x + (fist.width - hero().width) / 2);
    hero().set_y(fist.y - hero().height - 1);
    hero().velocity->set(0, 60);
    const int flicks = gametest::soundsPlaying("boss_flick");
    ASSERT_GT(framesUntil([&] { return fist.animation->get_name() != "fist"; }, 10), 0);
    EXPECT_EQ(fist.animation->get_name(), match ? "flickmulti" : "flick");
    EXPECT_EQ(hero().velocity->y, hero().jumpVel * 4);
    EXPECT_EQ(hero().velocity->x, 0);
    EXPECT_EQ(gametest::soundsPlaying("boss_flick"), flicks + 1);
    EXPECT_TRUE(hero().affected) << "a flick is no crush";
  }
}

struct Push {
  const char* name;
  bool leftFist;
  // The way the player runs into the fist.
  std::int32_t facing;
  double speed;
  // Towards the head: no further than 16 px.
  bool towardsHead;
};

void PrintTo(const Push& p, std::ostream* out) {
  *out << p.name;
}

class FistPushTest : public StrikingPartsTest, public ::testing::WithParamInterface<Push> {};

// A player running into a fist's side makes the fist move at 64 px/s the way
// it is pushed: away from the head for as long as it is touched, towards the
// head 16 px at most. Let go, it glides back a fifth of the way each frame.
TEST_P(FistPushTest, APlayerRunningIntoAFistPushesItAndItGlidesBack) {
  const Push& c = GetParam();
  startStill();
  Hand& fist = c.leftFist ? *boss().left : *boss().right;
  holdDown(fist);
  const bool fromLeft = c.facing == gx::GxObject::RIGHT;
  place(fromLeft ? fist.x - hero().width - 4 : fist.x + fist.width + 4);
  hero().set_facing(c.facing);
  run->releaseKey("A");
  ASSERT_GT(framesUntil([&] { return fist.velocity->x != 0; }, 30), 0);
  EXPECT_EQ(fist.velocity->x, c.speed);
  double farthest = 0;
  for (int k = 0; k < 45; ++k) {
    run->frame();
    farthest = std::max(farthest, std::fabs(fist.x - fist.initialX));
  }
  if (c.towardsHead)
    EXPECT_LE(farthest, 16 + 64 * 0.016);
  else
    EXPECT_GT(farthest, 30);
  EXPECT_EQ(hero().x < fist.x, fromLeft) << "still on its side of the fist";

  // Let go: the player is taken out of reach.
  place(fromLeft ? 16 : fist.x + fist.width + 64);
  run->pressKey("A");
  run->frame();
  const double away = fist.x - fist.initialX;
  ASSERT_NE(away, 0);
  run->frame();
  EXPECT_NEAR(fist.x - fist.initialX, 0.8 * away, 1e-9);
  EXPECT_EQ(fist.velocity->x, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Sides, FistPushTest,
    ::testing::Values(Push{"LeftFistFromTheLeft", true, gx::GxObject::RIGHT, -64, false},
                      Push{"LeftFistFromTheRight", true, gx::GxObject::LEFT, 64, true},
                      Push{"RightFistFromTheRight", false, gx::GxObject::LEFT, 64, false}),
    [](const ::testing::TestParamInfo<Push>& i) { return std::string(i.param.name); });

// A bite in rhythm is linear and quick: down in 0.1 s, 1.5 s at the bottom,
// back up in 0.1 s (not the 0.5 s of a slam), the head opening its mouth on
// the way down and closing it on the way up. While the jaw is down the two
// holder strips span from its rest height to it; out of rhythm they hide.
TEST_F(StrikingPartsTest, ARhythmBiteIsQuickAndLinearWithMouthAndHolders) {
  startStill();
  Skeleton& head = boss();
  Jaw& jaw = *head.jaw;
  const double drop = jaw.targetY - jaw.initialY;
  head.setJawRhythm(true);
  jaw.shoot(0.1, 1.5);
  run->frames(3);
  EXPECT_NEAR((jaw.y - jaw.initialY) / drop, 0.48, 0.02) << "linear";
  EXPECT_EQ(head.animation->get_name(), "open");
  EXPECT_EQ(jaw.animation->get_name(), "opened");
  for (const gx::Ref<game::ent::skeleton::JawHolder>& holder : {jaw.left, jaw.right}) {
    EXPECT_TRUE(holder->visible);
    EXPECT_EQ(holder->y, jaw.initialY);
    EXPECT_EQ(holder->scale->y, jaw.y - jaw.initialY);
    EXPECT_EQ(holder->offset->y, -(jaw.y - jaw.initialY) * 0.5);
  }
  EXPECT_EQ(jaw.left->x, jaw.x);
  EXPECT_EQ(jaw.right->x + jaw.right->width, jaw.x + jaw.width);

  const int down = 3 + framesUntil([&] { return jaw.y == jaw.targetY; }, 20);
  EXPECT_NEAR(down * 0.016, 0.1, 0.02);
  const int bottom = framesUntil([&] { return jaw.y != jaw.targetY; }, 200);
  EXPECT_NEAR(bottom * 0.016, 1.5, 0.04);
  EXPECT_EQ(head.animation->get_name(), "close");
  const int up = bottom > 0 ? framesUntil([&] { return jaw.y == jaw.initialY; }, 60) : -1;
  EXPECT_NEAR((up + 1) * 0.016, 0.1, 0.02);
  run->frame();
  EXPECT_EQ(jaw.animation->get_name(), "closed");
  EXPECT_FALSE(jaw.tween);

  head.setJawRhythm(false);
  jaw.shoot(0.5, 0);
  run->frames(20);
  EXPECT_FALSE(jaw.left->visible);
  EXPECT_FALSE(jaw.right->visible);
  EXPECT_EQ(jaw.animation->get_name(), "closed");
  EXPECT_EQ(head.animation->get_name(), "idle");
}

}  // namespace
