#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "game/Reg.h"
#include "game/ent/ObjectLevel.h"
#include "game/ent/char/qb/ShakeHeadState.h"
#include "game/ent/mortar/AmmoGroup.h"
#include "game/ent/mortar/Mortar.h"
#include "game/ent/mortar/MortarBall.h"
#include "game/ent/mortar/MortarBase.h"
#include "game/ent/mortar/MortarFence.h"
#include "game/ent/mortar/MortarMarker.h"
#include "game/ent/mortar/MortarOrc.h"
#include "game/ent/mortar/TorchFireTrail.h"
#include "gx/GxGWorld.h"
#include "gx/tweens/GxTween.h"
#include "gx/tweens/misc/AngleTween.h"
#include "gx/util/GxTimer.h"

namespace {

using game::ent::mortar::AmmoGroup;
using game::ent::mortar::Mortar;
using game::ent::mortar::MortarBall;
using game::ent::mortar::MortarBase;
using game::ent::mortar::MortarFence;
using game::ent::mortar::MortarMarker;
using game::ent::mortar::MortarOrc;
using game::ent::mortar::TorchFireTrail;
using gametest::Drawn;
using gametest::drawnLevelWith;
using gametest::entsOf;

const std::map<char, Drawn> FENCE = {{'F', {"mortar.MortarFence", ""}}};

// The hero far to the left of the fence, on a long floor.
const std::vector<std::string> ARENA = {
    "........................................",
    "........................................",
    "...S......................F.............",
    "########################################",
};

constexpr double FRAME = 0.016;

class MortarBossTest : public gametest::PlayFixture {
 protected:
  void startArena() {
    start(drawnLevelWith(ARENA, FENCE));
    // Standing still, out of reach of the blasts, so no restart interferes.
    run->pressKey("A");
  }
  MortarOrc& orc() const { return *entsOf<MortarOrc>(play()).at(0); }
  Mortar& cannon() const { return *orc().mortar; }
  // Game seconds (from now) at which the orc fired, over `seconds`.
  std::vector<double> shotTimes(double seconds) {
    std::vector<double> at;
    for (int k = 1; k <= static_cast<int>(seconds / FRAME); ++k) {
      const gx::util::GxTimer* timer = orc().fireTimer.get();
      const double before = timer ? timer->time : 0;
      const std::int32_t loops = timer ? timer->_loopsCounter : 0;
      run->frame();
      // A shot moves the timer on; a timer put in place of another is a shot
      // too (the volley's first), the first timer of all is not.
      const gx::util::GxTimer* now = orc().fireTimer.get();
      const bool fired =
          timer && now && (now != timer || now->_loopsCounter != loops || now->time != before);
      if (fired) at.push_back(k * FRAME);
    }
    return at;
  }
  std::int32_t liveShells() const {
    std::int32_t n = 0;
    for (const gx::Ref<gx::GxBasic>& m : cannon().ammoGroup->members)
      n += dynamic_cast<MortarBall*>(m.get()) && m->alive;
    return n;
  }
};

TEST_F(MortarBossTest, FenceBringsTheOperatorCannonFlamesAndBaseAsTheLevelsBoss) {
  startArena();
  ASSERT_EQ(play().bosses.size(), 1u);
  EXPECT_EQ(play().bosses[0].get(), &orc());
  EXPECT_TRUE(play().firstBossIsMortar());
  const MortarFence& fence = *entsOf<MortarFence>(play()).at(0);
  EXPECT_EQ(orc().x, fence.x + fence.width + 16);
  EXPECT_EQ(orc().y + orc().height, fence.y + fence.height);
  EXPECT_EQ(cannon().x, orc().x - 4);
  EXPECT_EQ(cannon().y, orc().y + orc().height - 9);
  EXPECT_EQ(entsOf<TorchFireTrail>(play()).size(), 1u);
  EXPECT_EQ(entsOf<AmmoGroup>(play()).size(), 1u);
  const MortarBase& base = *entsOf<MortarBase>(play()).at(0);
  EXPECT_EQ(base.y + base.height, orc().y + orc().height);
  EXPECT_NEAR(base.x + base.width / 2, cannon().x, 0.5);
  const gx::Ref<gx::util::GxPoint> focus = orc().getFocusPoint();
  EXPECT_EQ(focus->y, orc().y + orc().height / 2 - 24);
}

TEST_F(MortarBossTest, SinglePlayShakesTheHeadOnceAndFiresOnAQuickeningTimer) {
  startArena();
  hero().affected = false;
  run->frame();
  EXPECT_EQ(topState(), game::ent::chr::qb::ShakeHeadState::staticClass());
  const std::vector<double> shots = shotTimes(7 - FRAME);
  const std::vector<double> want = {1.5, 2.9, 4.2, 5.4, 6.6};
  ASSERT_EQ(shots.size(), want.size());
  // Counted from the orc's first update, one frame before.
  for (std::size_t i = 0; i < want.size(); ++i)
    EXPECT_NEAR(shots[i] + FRAME, want[i], 2 * FRAME) << i;
  EXPECT_DOUBLE_EQ(orc().fireTimer->time, MortarOrc::SHORTEST_INTERVAL);

  // After a restart the first shot leaves at once and the intervals shorten
  // again from 1.4 s; the head is not shaken again.
  play().resetEnts();
  EXPECT_FALSE(orc().fireSet);
  EXPECT_FALSE(orc().fireTimer);
  run->frame();
  EXPECT_TRUE(orc().shakedHead);
  EXPECT_DOUBLE_EQ(orc().fireTimer->time, 1.4);
  EXPECT_TRUE(cannon().tween);
}

TEST_F(MortarBossTest, MultiplayerFiresAtOnceWithoutTheIntroduction) {
  joinPlayers(2);
  game::Reg::multiplayer = true;
  startArena();
  run->frame();
  ASSERT_TRUE(orc().fireTimer);
  EXPECT_DOUBLE_EQ(orc().fireTimer->time, 1.4);
  EXPECT_NE(topState(0), game::ent::chr::qb::ShakeHeadState::staticClass());
  EXPECT_FALSE(orc().shakedHead);
}

// Where an aimed shot goes for a target placed relative to the pivot.
struct AimCase {
  std::string name;
  double dx;  // the target's midpoint from the pivot
  double vx;  // the target's run
  bool clamped;
};

class MortarAimTest : public MortarBossTest, public ::testing::WithParamInterface<AimCase> {};

TEST_P(MortarAimTest, LeadsTheTargetAndNeverLandsFarRightOfThePivot) {
  startArena();
  const AimCase& c = GetParam();
  Mortar& m = cannon();
  // The feet level with the launch point: no height to make up but gravity.
  hero().set_x(m.x + c.dx - hero().width / 2);
  hero().set_y(m.y - 5 + 4 - hero().height);
  hero().velocity->x = c.vx;
  const auto aim = m.aimAt(0.25, 0.5);
  ASSERT_TRUE(aim);
  const double lead = c.dx + 0.75 * c.vx + 11;
  EXPECT_DOUBLE_EQ(aim->target->x, c.clamped ? m.x + Mortar::MAX_RIGHT : m.x + lead);
  EXPECT_NEAR(aim->vy, -312.5, 1e-9);
  EXPECT_NEAR(aim->vx, (aim->target->x - (m.x - 5)) / 0.5, 1e-9);
  EXPECT_NEAR(aim->angle, std::atan2(aim->vy, aim->vx) * 180 / std::numbers::pi + 90, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Targets, MortarAimTest,
                         ::testing::Values(AimCase{"StandingLeft", -200, 0, false},
                                           AimCase{"RunningLeftFast", -100, -400, false},
                                           AimCase{"RunningRightFast", -20, 400, true},
                                           AimCase{"JustUnderTheClamp", 10, 0, false}),
                         [](const ::testing::TestParamInfo<AimCase>& i) { return i.param.name; });

TEST_F(MortarBossTest, OfTwoPlayersAtTheSameDistanceTheLaterIsTheTarget) {
  joinPlayers(2);
  startArena();
  Mortar& m = cannon();
  for (std::size_t i : {0u, 1u}) {
    hero(i).set_x(m.x - 100 - hero(i).width / 2);
    hero(i).set_y(m.y - hero(i).height / 2);
    hero(i).velocity->set(0, 0);
  }
  hero(1).velocity->x = -100;  // same place, different lead
  const auto aim = m.aimAt(0.25, 0.5);
  ASSERT_TRUE(aim);
  EXPECT_DOUBLE_EQ(aim->target->x, m.x - 100 - 75 + 11);
}

TEST_F(MortarBossTest, BlastKillsPlayersWithinTwentySixPixelsOnly) {
  struct Case {
    double distance;
    bool dies;
  };
  for (const Case c : {Case{26, true}, Case{26.01, false}, Case{10, true}}) {
    SCOPED_TRACE(c.distance);
    startArena();
    run->frame();
    const gx::Ref<gx::util::GxPoint> mid = hero().getMidpoint();
    auto shell =
        gx::make<MortarBall>(mid->x + c.distance, mid->y, 0.0, 0.0, cannon().ammoGroup.get());
    ASSERT_DOUBLE_EQ(shell->getMidpoint()->x - mid->x, c.distance);
    shell->explode();
    EXPECT_FALSE(shell->alive);
    EXPECT_TRUE(shell->killScheduled);
    EXPECT_EQ(!hero().affected, c.dies);
    if (c.dies) {
      EXPECT_TRUE(hero().lyingDown);
      EXPECT_EQ(hero().height, hero().width);
      EXPECT_EQ(hero().angularVelocity, -900);
    }
    // The trails stop at once and go home a second later.
    EXPECT_FALSE(shell->fireTrail->on);
    run->frames(70);
    EXPECT_FALSE(gametest::listed(play().toCollide.get(), shell.get()));
  }
}

TEST_F(MortarBossTest, AShellTouchingAPlayerExplodesInThatCollision) {
  startArena();
  run->frame();
  const gx::Ref<gx::util::GxPoint> mid = hero().getMidpoint();
  auto shell = gx::make<MortarBall>(mid->x, mid->y - 40, 0.0, 200.0, cannon().ammoGroup.get());
  ASSERT_GT(framesUntil([&] { return !shell->alive; }, 60), 0);
  EXPECT_FALSE(hero().affected);
}

TEST_F(MortarBossTest, AShellFallingOutOfTheWorldIsTakenOutWithItsTrailsASecondLater) {
  startArena();
  const gx::Ref<AmmoGroup> ammo = cannon().ammoGroup;
  const double below = gx::GxG::worldBounds->y + gx::GxG::worldBounds->height + 40;
  auto shell = gx::make<MortarBall>(-200.0, below, 0.0, 0.0, ammo.get());
  shell->acceleration->y = 0;
  run->frame();
  EXPECT_TRUE(shell->killScheduled);
  EXPECT_TRUE(gametest::listed(ammo.get(), shell.get()));
  run->frames(64);
  EXPECT_FALSE(gametest::listed(ammo.get(), shell.get()));
  EXPECT_FALSE(gametest::listed(ammo.get(), shell->fireTrail.get()));
  EXPECT_FALSE(shell->alive);
}

TEST_F(MortarBossTest, TheExitTurnsThePendingIntervalIntoTheMinus45Volley) {
  startArena();
  hero().affected = false;
  run->frame();
  ASSERT_TRUE(orc().fireTimer);
  const double left = orc().fireTimer->get_timeLeft();
  orc().playerTeleported(1, false);
  orc().playerTeleported(1);
  orc().playerTeleported(1, true);
  // The ordinary interval still runs out first.
  const int frames = framesUntil([&] { return orc().fireTimer->time == 4; }, 200);
  EXPECT_NEAR(frames * FRAME, left, 2 * FRAME);
  auto* turn = dynamic_cast<gx::tweens::misc::AngleTween*>(cannon().tween.get());
  ASSERT_TRUE(turn);
  run->frames(20);
  EXPECT_NEAR(std::fmod(cannon().angle + 360, 360), 315, 1e-9);
  // Another every 4 s, always to -45 degrees.
  const std::vector<double> shots = shotTimes(8.5);
  ASSERT_EQ(shots.size(), 2u);
  EXPECT_NEAR(shots[1] - shots[0], 4, 2 * FRAME);
}

TEST_F(MortarBossTest, FixedAngleShotLeavesUpAndLeftAt700) {
  startArena();
  cannon().fireAtAngle(0.25, -45);
  ASSERT_GT(framesUntil([&] { return liveShells() > 0; }, 30), 0);
  for (const gx::Ref<gx::GxBasic>& m : cannon().ammoGroup->members)
    if (auto* shell = dynamic_cast<MortarBall*>(m.get())) {
      EXPECT_NEAR(shell->velocity->x, -700 / std::sqrt(2.0), 1e-6);
      // One frame of gravity may already have acted.
      EXPECT_NEAR(shell->velocity->y, -700 / std::sqrt(2.0), 1250 * FRAME + 1e-6);
    }
  EXPECT_TRUE(play().mortarMarkers->members.empty());
}

TEST_F(MortarBossTest, AMarkerFadesInShowsAndRemovesItselfDuringItsOwnUpdate) {
  startArena();
  gx::Ref<MortarMarker> marker = gx::make<MortarMarker>(100.0, 40.0);
  EXPECT_EQ(marker->alpha, 0);
  ASSERT_TRUE(gametest::listed(play().mortarMarkers.get(), marker.get()));
  run->frames(20);
  EXPECT_EQ(marker->alpha, 1);
  // Only the group holds it from here on: it goes while the group updates it.
  gx::GxBasic* raw = marker.get();
  marker = nullptr;
  ASSERT_GT(framesUntil([&] { return !gametest::listed(play().mortarMarkers.get(), raw); }, 60), 0);
  EXPECT_TRUE(play().mortarMarkers->members.empty());
}

// The orc's fire timer, the cannon's turn, a shell's pending end and a
// marker's fade all call back into their boss part; destroying the part
// cancels them, so none reaches a destroyed part.
TEST_F(MortarBossTest, DestroyedBossPartsTakeTheirTimersAndTweensWithThem) {
  startArena();
  run->frame();
  const gx::Ref<MortarOrc> operatorOrc(&orc());
  const gx::Ref<Mortar> gun(&cannon());
  const gx::Ref<gx::util::GxTimer> fire = orc().fireTimer;
  ASSERT_TRUE(fire);
  gun->fire(0.25, 0.5);
  const gx::Ref<gx::tweens::GxTween> turn = gun->tween;
  ASSERT_TRUE(turn);
  auto shell = gx::make<MortarBall>(0.0, 0.0, 0.0, 0.0, gun->ammoGroup.get());
  shell->explode();
  const gx::Ref<gx::util::GxTimer> end = shell->killTimer;
  ASSERT_TRUE(end);
  auto marker = gx::make<MortarMarker>(100.0, 40.0);

  operatorOrc->destroy();
  gun->destroy();
  shell->destroy();
  marker->destroy();
  EXPECT_TRUE(fire->finished);
  EXPECT_TRUE(turn->finished);
  EXPECT_TRUE(end->finished);
  run->frames(80);
  // The marker's 0.7 s timer would have started its fade-out.
  EXPECT_FALSE(marker->disappearing);
}

}  // namespace
