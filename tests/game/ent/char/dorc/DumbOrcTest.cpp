#include <gtest/gtest.h>

#include "game/ent/EntGroup.h"
#include "game/ent/ObjectLevel.h"
#include "game/ent/char/dorc/DeadState.h"
#include "game/ent/char/dorc/DumbOrc.h"
#include "game/ent/char/dorc/IdleState.h"
#include "game/ent/char/dorc/RunState.h"
#include "game/ent/char/qb/DeadState.h"
#include "gx/animation/GxAnimationController.h"
#include "gx/util/GxPoint.h"

namespace {

using game::ent::chr::dorc::DumbOrc;
using gametest::Drawn;
using gametest::drawnLevelWith;

const std::map<char, Drawn> ORC = {{'O', {"char.dorc.DumbOrc", ""}}};
const std::map<char, Drawn> QUICK_ORC = {
    {'O', {"char.dorc.DumbOrc", gametest::property("quickreact", "true")}}};

class DumbOrcTest : public gametest::PlayFixture {
 protected:
  DumbOrc& orc() const { return *gametest::entsOf<DumbOrc>(play()).at(0); }
  const gx::Class* orcState() const { return orc().fsm->curState(); }
};

struct Wake {
  const char* name;
  bool quickreact;
  // Frames from the wake-up until the orc runs.
  int alertFrames;
};

class OrcWakeTest : public DumbOrcTest, public ::testing::WithParamInterface<Wake> {};

// A player standing level with the orc wakes it wherever it stands, behind
// it too; the orc runs left for good, after an alert unless quickreact.
TEST_P(OrcWakeTest, APlayerOnTheSameFloorWakesItAndItRunsLeft) {
  start(drawnLevelWith(
      {
          "..........................",
          "....O...............S.....",
          "##########################",
      },
      GetParam().quickreact ? QUICK_ORC : ORC));
  run->pressKey("A");
  const int woke =
      framesUntil([&] { return orcState() != game::ent::chr::dorc::IdleState::staticClass(); });
  ASSERT_GT(woke, 0);
  EXPECT_LE(woke, 3);
  EXPECT_EQ(orcState(), game::ent::chr::dorc::RunState::staticClass());
  const int ran = framesUntil([&] { return orc().acceleration->x < 0; }, 120);
  if (GetParam().quickreact) {
    // Running in the frame it saw the player.
    EXPECT_EQ(ran, 1);
  } else {
    EXPECT_EQ(orc().animation->get_name(), "run");
    // 1.0 s of alert is 62.5 steps of 16 ms.
    EXPECT_GE(ran, GetParam().alertFrames - 1);
    EXPECT_LE(ran, GetParam().alertFrames + 1);
  }
  EXPECT_EQ(orc().acceleration->x, -DumbOrc::RUN_ACCEL);
  EXPECT_EQ(orc().animation->get_name(), "run");
  run->frames(60);
  EXPECT_LT(orc().velocity->x, 0);
  EXPECT_GE(orc().velocity->x, -DumbOrc::MAX_RUN_SPEED);
  EXPECT_EQ(orcState(), game::ent::chr::dorc::RunState::staticClass());
}

INSTANTIATE_TEST_SUITE_P(Alert, OrcWakeTest,
                         ::testing::Values(Wake{"Alert", false, 63}, Wake{"QuickReact", true, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DumbOrcTest, APlayerOnAnotherFloorOrInTheAirNeverWakesIt) {
  start(drawnLevelWith(
      {
          "..........................",
          "..S.......................",
          "######....................",
          "..............O...........",
          "##########################",
      },
      QUICK_ORC));
  run->pressKey("A");
  run->frames(20);
  // Jumping on the spot: in the air the player is no wake-up either.
  run->pressKey("W");
  run->frames(40);
  EXPECT_EQ(orcState(), game::ent::chr::dorc::IdleState::staticClass());
  EXPECT_EQ(orc().acceleration->x, 0);
  EXPECT_EQ(orc().animation->get_name(), "idle");
}

TEST_F(DumbOrcTest, ItKnocksOverAndKillsAPlayerItTouchesAndComesBackAtTheRestart) {
  start(drawnLevelWith(
      {
          "..........................",
          "..S...............O.......",
          "##########################",
      },
      QUICK_ORC));
  const double startX = orc().x;
  const int dead = framesUntil([&] { return !hero().affected; }, 120);
  ASSERT_GT(dead, 0);
  EXPECT_EQ(topState(), game::ent::chr::qb::DeadState::staticClass());
  // Lying on its side, with a matching hitbox, pushed left.
  EXPECT_EQ(hero().angle, -90);
  EXPECT_EQ(hero().width, 20);
  EXPECT_EQ(hero().height, 12);
  EXPECT_EQ(hero().offset->x, 4);
  EXPECT_EQ(hero().offset->y, 6);
  EXPECT_EQ(hero().acceleration->x, -DumbOrc::RUN_ACCEL);
  // The orc is unharmed and runs on.
  EXPECT_TRUE(orc().affected);
  EXPECT_EQ(orcState(), game::ent::chr::dorc::RunState::staticClass());
  // The hero respawns 0.5 s later and the level restarts.
  ASSERT_GT(framesUntil([&] { return hero().affected; }), 0);
  EXPECT_EQ(orc().x, startX);
  EXPECT_EQ(orc().velocity->x, 0);
  EXPECT_EQ(orc().acceleration->x, 0);
  EXPECT_EQ(orc().fsm->states.size(), 1u);
  EXPECT_EQ(gametest::timesListed(play().toCollide.get(), &orc()), 1);
}

TEST_F(DumbOrcTest, DeathFreezesItOutOfThePlayersWayAndAnImpulseMovesItOnce) {
  start(drawnLevelWith(
      {
          "..........................",
          "..S.................O.....",
          "##########################",
      },
      ORC));
  run->pressKey("A");
  run->frames(2);
  orc().die(1.0, 0.02, gx::util::GxPoint::get(0, -300));
  EXPECT_FALSE(orc().affected);
  EXPECT_EQ(orcState(), game::ent::chr::dorc::DeadState::staticClass());
  EXPECT_EQ(gametest::timesListed(play().toCollide.get(), &orc()), 0);
  EXPECT_TRUE(gametest::listed(play().chars.get(), &orc()));
  EXPECT_EQ(orc().animation->get_name(), "run");
  EXPECT_EQ(orc().animation->frameIndex, 0);
  run->frame();
  // Thrown up once, then falling back onto the floor like any object.
  EXPECT_LT(orc().velocity->y, 0);
  EXPECT_GT(framesUntil([&] { return orc().isTouching(gx::GxObject::FLOOR); }), 0);
  // A second death is not guarded: another death state.
  const std::size_t states = orc().fsm->states.size();
  orc().die();
  EXPECT_EQ(orc().fsm->states.size(), states + 1);
  // A dead orc harms no one: the hero runs through it.
  run->releaseKey("A");
  run->frames(90);
  EXPECT_TRUE(hero().affected);
}

TEST_F(DumbOrcTest, ASinglePlayersSelfDestructFreezesItButAMatchLetsItRun) {
  for (const int players : {1, 2}) {
    SCOPED_TRACE(players);
    if (players > 1) joinPlayers(players);
    start(drawnLevelWith(
        {
            "..........................",
            "..S.................O.....",
            "##########################",
        },
        QUICK_ORC));
    run->frames(3);
    hero().electrocute();
    EXPECT_EQ(orc().active, players > 1);
  }
}

}  // namespace
