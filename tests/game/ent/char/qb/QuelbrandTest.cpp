#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "game/PlayFixture.h"
#include "game/ent/Portal.h"
#include "game/ent/char/qb/CtrlState.h"
#include "game/ent/char/qb/DeadState.h"
#include "game/ent/char/qb/QuelbrandDustEmitter.h"
#include "game/ent/char/qb/ShakeHeadState.h"
#include "game/ent/char/qb/TeleportState.h"
#include "game/menu/MenuBackground.h"
#include "gx/GxGTime.h"
#include "gx/GxObject.h"
#include "gx/animation/GxAnimationController.h"
#include "platform/ControllerFamily.h"

namespace {

using game::ent::chr::qb::CtrlState;
using game::ent::chr::qb::DeadState;
using game::ent::chr::qb::TeleportState;
using gametest::drawnLevel;
using gx::GxObject;

class QuelbrandTest : public gametest::PlayFixture {};

const std::vector<std::string> FLAT = {
    "..............................................",
    "..S...........................................",
    "##############################################",
};

bool onFloor(const game::ent::chr::qb::Quelbrand& p) {
  return p.isTouching(GxObject::DOWN);
}

TEST_F(QuelbrandTest, RunsByItselfToItsSpeedLimitAndStandsStillWhileTheStopKeyIsHeld) {
  start(drawnLevel(FLAT));
  const double x0 = hero().x;
  run->frames(40);
  EXPECT_GT(hero().x, x0 + 60);
  EXPECT_EQ(hero().velocity->x, 200);
  EXPECT_EQ(hero().acceleration->x, 500);
  EXPECT_EQ(hero().facing, GxObject::RIGHT);
  EXPECT_EQ(hero().animation->get_name(), "run");

  run->pressKey("A");
  run->frames(20);
  EXPECT_EQ(hero().acceleration->x, 0);
  EXPECT_EQ(hero().velocity->x, 0);
  const double stopped = hero().x;
  run->frames(5);
  EXPECT_EQ(hero().x, stopped);
  // A standing hero sits on whole pixels.
  EXPECT_EQ(hero().x, std::floor(hero().x));
  EXPECT_EQ(hero().animation->get_name(), "idle");

  run->releaseKey("A");
  run->frames(2);
  EXPECT_EQ(hero().acceleration->x, 500);
  EXPECT_GT(hero().x, stopped);
}

TEST_F(QuelbrandTest, AWallStopsTheHeroWithoutTurningIt) {
  start(drawnLevel({
      "...........|",
      "..S........|",
      "############",
  }));
  run->frames(90);
  // Pressed against the wall, still facing it and still pushing.
  EXPECT_EQ(hero().x + hero().width, 11 * 16);
  EXPECT_EQ(hero().facing, GxObject::RIGHT);
  EXPECT_EQ(hero().velocity->x, 0);
  EXPECT_EQ(hero().acceleration->x, 500);
  EXPECT_EQ(topState(), CtrlState::staticClass());
}

TEST_F(QuelbrandTest, JumpsAtOnceFromTheFloorAndNotInTheAirLaterThanTheGraceTime) {
  start(drawnLevel(FLAT));
  run->frames(5);
  ASSERT_TRUE(onFloor(hero()));
  tap("W");
  EXPECT_LT(hero().velocity->y, -300);
  auto* ctrl = dynamic_cast<CtrlState*>(hero().fsm->states.back().get());
  ASSERT_NE(ctrl, nullptr);
  EXPECT_EQ(ctrl->jumpBuffer, 0);

  // A second press high in the air is only buffered.
  run->frames(6);
  const double vy = hero().velocity->y;
  tap("W");
  EXPECT_GT(hero().velocity->y, vy);
  EXPECT_EQ(ctrl->jumpBuffer, 3);
}

// Runs off the ledge at column 6 and presses jump in the update `late`
// updates after the first one that saw the hero off the floor.
class LedgeTest : public QuelbrandTest, public ::testing::WithParamInterface<int> {};

TEST_P(LedgeTest, APressJustAfterRunningOffALedgeStillJumps) {
  start(drawnLevel({
      "...............",
      "..S............",
      "#######........",
      "...............",
      "...............",
  }));
  ASSERT_GT(framesUntil([&] { return !onFloor(hero()); }), 0);
  run->frames(GetParam());
  tap("W");
  // The update after the hero left the floor still sees the floor of the
  // frame before; later ones do not.
  if (GetParam() == 0)
    EXPECT_LT(hero().velocity->y, -300);
  else
    EXPECT_GT(hero().velocity->y, 0);
}

INSTANTIATE_TEST_SUITE_P(Late, LedgeTest, ::testing::Values(0, 1, 3),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return "After" + std::to_string(info.param) + "Updates";
                         });

// Drops the hero onto the floor and presses jump k updates before the first
// update that sees it landed: the press counts in its own update and the
// three after it.
class BufferTest : public QuelbrandTest, public ::testing::WithParamInterface<int> {};

const std::vector<std::string> DROP = {
    "..S.......", "..........", "..........", "..........", "##########",
};

TEST_P(BufferTest, APressInTheAirIsKeptForThreeMoreUpdates) {
  start(drawnLevel(DROP));
  const int landed = framesUntil([&] { return onFloor(hero()); });
  ASSERT_GT(landed, 5);

  // Again, with the press k updates before the one that sees the landing.
  const int k = GetParam();
  start(drawnLevel(DROP));
  run->frames(landed - k);
  run->pressKey("W");
  run->frame();
  run->releaseKey("W");
  run->frames(k);
  if (k <= 3)
    EXPECT_LT(hero().velocity->y, -250) << "press " << k << " updates early";
  else
    EXPECT_GE(hero().velocity->y, 0) << "press " << k << " updates early";
}

INSTANTIATE_TEST_SUITE_P(Early, BufferTest, ::testing::Values(0, 1, 3, 4, 6),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return "Before" + std::to_string(info.param) + "Updates";
                         });

TEST_F(QuelbrandTest, LavaBurnsTheHeroAndTheLevelRestartsHalfASecondLater) {
  start(drawnLevel({
      ".............",
      "..S..........",
      "LLLLLLLLLLLLL",
  }));
  const double spawnX = hero().initPos->x;
  // On the floor from the first update on; the heat passes 0.66 s after
  // 42 updates of 16 ms.
  const int burnt = framesUntil([&] { return hero().burnt; });
  EXPECT_GE(burnt, 42);
  EXPECT_LE(burnt, 44);
  EXPECT_EQ(topState(), DeadState::staticClass());
  EXPECT_EQ(hero().color, 0x000000);
  EXPECT_FALSE(hero().affected);
  EXPECT_EQ(hero().velocity->x, 0);

  const int restarted = framesUntil([&] { return hero().affected; });
  // 0.5 s is 31.25 steps: the timer ends in the 32nd, the level restarts in
  // the same or the next frame.
  EXPECT_GE(restarted, 32);
  EXPECT_LE(restarted, 33);
  EXPECT_EQ(play().deadPlayers, 0);
  EXPECT_EQ(hero().x, spawnX);
  EXPECT_FALSE(hero().burnt);
  EXPECT_EQ(hero().color, 0xFFFFFF);
  EXPECT_EQ(hero().fsm->states.size(), 1u);
  EXPECT_EQ(topState(), CtrlState::staticClass());
}

TEST_F(QuelbrandTest, FallingTooLongKillsAndTheBodyPassesThroughTheFloor) {
  start(drawnLevel({
      "..S.............",
      "#####...........",
      "................",
      "................",
      "................",
      "................",
      "................",
      "................",
      "................",
      "................",
      "................",
      "................",
      "################",
  }));
  const int dead = framesUntil([&] { return !hero().affected; });
  ASSERT_GT(dead, 0);
  EXPECT_GT(hero().timeSinceLastLanded, 0.8);
  EXPECT_EQ(hero().allowCollisions, GxObject::NONE);
  EXPECT_EQ(topState(), DeadState::staticClass());
  // One second later the level restarts.
  EXPECT_GT(framesUntil([&] { return hero().affected; }), 60);
  EXPECT_EQ(hero().allowCollisions, GxObject::ANY);
}

TEST_F(QuelbrandTest, TheRestartKeySelfDestructs) {
  start(drawnLevel(FLAT));
  run->frames(3);
  tap("S");
  EXPECT_TRUE(hero().electrocuted);
  EXPECT_FALSE(hero().affected);
  EXPECT_EQ(hero().animation->get_name(), "shocked");
  EXPECT_EQ(hero().velocity->x, 0);
  // Revived as a copy above the level while shocked.
  EXPECT_TRUE(hero().doubleSprite->exists);
  EXPECT_TRUE(gametest::listed(play().hud.get(), hero().doubleSprite.get()));
  EXPECT_GT(framesUntil([&] { return hero().affected; }), 30);
  EXPECT_FALSE(hero().electrocuted);
  EXPECT_FALSE(gametest::listed(play().hud.get(), hero().doubleSprite.get()));
}

TEST_F(QuelbrandTest, TheExitTakesTheHeroAndStartsTheNextLevel) {
  start(drawnLevel({
      "................",
      "..S........P....",
      "################",
  }));
  const int taken = framesUntil([&] { return topState() == TeleportState::staticClass(); });
  ASSERT_GT(taken, 0);
  EXPECT_FALSE(hero().affected);
  EXPECT_EQ(hero().allowCollisions, GxObject::NONE);
  EXPECT_EQ(hero().bossDmg, 1);
  EXPECT_DOUBLE_EQ(hero().velocity->y, -20);

  // It runs on a little into the portal, then floats there.
  run->frames(10);
  EXPECT_EQ(hero().velocity->x, 0);
  EXPECT_GT(hero().x, play().portal->x - play().portal->letRunBonus);
  EXPECT_LT(hero().x, play().portal->x + play().portal->width);

  // Flicker 0.75 s, white fade 0.5 s, then the level ends: without a level
  // list the game goes back to the menus.
  const int ended = framesUntil([&] { return run->state<PlayState>() == nullptr; }, 200);
  EXPECT_GE(ended, 60);
  EXPECT_NE(run->state<game::menu::MenuBackground>(), nullptr);
}

TEST_F(QuelbrandTest, WithoutFlashingTheHeroFadesOutAndTheLevelEndsAtOnce) {
  game::Reg::useFlash = false;
  start(drawnLevel({
      "................",
      "..S........P....",
      "################",
  }));
  ASSERT_GT(framesUntil([&] { return topState() == TeleportState::staticClass(); }), 0);
  run->frames(40);
  EXPECT_LT(hero().alpha, 0.2);
  EXPECT_GT(framesUntil([&] { return run->state<PlayState>() == nullptr; }, 100), 0);
}

}  // namespace

namespace {

using game::ent::chr::qb::QuelbrandDustEmitter;

TEST_F(QuelbrandTest, RunningDustTakesTheColourOfTheGroundAndStopsOnIce) {
  start(drawnLevel({
      "..................................",
      "..S...............................",
      "###########oooooooooooiiiiiiiiiiii",
  }));
  run->frames(30);
  ASSERT_NE(hero().dustEmitter, nullptr);
  EXPECT_TRUE(gametest::listed(play().emitters.get(), hero().dustEmitter.get()));
  EXPECT_EQ(hero().dustEmitter->currentColor, QuelbrandDustEmitter::GREEN);
  EXPECT_TRUE(hero().dustEmitter->on);
  ASSERT_GT(framesUntil([&] { return hero().x > 13 * 16; }), 0);
  EXPECT_EQ(hero().dustEmitter->currentColor, QuelbrandDustEmitter::ORANGE);
  // Ice: no dust, the spinning animation, and the stop key does nothing.
  ASSERT_GT(framesUntil([&] { return hero().x > 25 * 16; }), 0);
  run->frames(30);
  EXPECT_TRUE(hero().isOnIce);
  // The hero keeps the emitter switched on; the ground switches it off
  // before it emits, so the last grains have gone.
  int grains = 0;
  for (const auto& grain : hero().dustEmitter->members) grains += grain && grain->exists;
  EXPECT_EQ(grains, 0);
  EXPECT_EQ(hero().animation->get_name(), "spinning");
  run->pressKey("A");
  run->frames(3);
  EXPECT_EQ(hero().acceleration->x, 500);
}

TEST_F(QuelbrandTest, TheDustFollowsTheFeetToTheOtherSideWhenTheHeroFacesLeft) {
  start(drawnLevel(FLAT));
  run->frames(10);
  QuelbrandDustEmitter& dust = *hero().dustEmitter;
  EXPECT_EQ(dust.get_x(), hero().x - 1);
  EXPECT_EQ(dust.xVelocity->min, -70);
  hero().set_facing(GxObject::LEFT);
  run->frame();
  EXPECT_EQ(dust.get_x(), hero().x + hero().width - dust.get_width() + 1);
  EXPECT_EQ(dust.xVelocity->min, 50);
  EXPECT_EQ(dust.xVelocity->max, 70);
}

struct Approach {
  double midDistance;  // from the hero's midpoint to the cell's centre, along x
  int facing;
  bool fades;
};

// Read in failure messages and test names: "128 px facing right: fades".
void PrintTo(const Approach& a, std::ostream* os) {
  *os << a.midDistance << " px facing " << (a.facing == GxObject::LEFT ? "left" : "right") << ": "
      << (a.fades ? "fades" : "stays");
}

// "Facing_right_at_128_fades"; a distance to the left reads "minus_20".
std::string approachName(const ::testing::TestParamInfo<Approach>& info) {
  const Approach& a = info.param;
  const int d = static_cast<int>(a.midDistance);
  return std::string("Facing_") + (a.facing == GxObject::LEFT ? "left" : "right") + "_at_" +
         (d < 0 ? "minus_" : "") + std::to_string(d < 0 ? -d : d) + (a.fades ? "_fades" : "_stays");
}

class MagicTileTest : public QuelbrandTest, public ::testing::WithParamInterface<Approach> {};

TEST_P(MagicTileTest, AMagicTileFadesOnlyWhileAPlayerBesideItFacesIt) {
  start(drawnLevel({
      "...............M..............",
      "..S...........................",
      "##############################",
  }));
  const Approach& a = GetParam();
  // The cell's centre is (15 * 16 + 8, 180 + 8); the hero is put level with
  // it so the distance is along x only.
  const double cx = 15 * 16 + 8, cy = 180 + 8;
  hero().set_y(cy - hero().height * 0.5);
  hero().set_x(cx - a.midDistance - hero().width * 0.5);
  hero().set_facing(a.facing);
  gx::GxG::elapsed = 1.0 / 60;
  auto* map = play().levelTilemap();
  const int cell = 15;
  map->tileInstanceAlphas[cell] = 0.5;
  play().updateMagicTiles();
  EXPECT_DOUBLE_EQ(map->tileInstanceAlphas[cell], a.fades ? 0.4 : 0.6);
}

INSTANTIATE_TEST_SUITE_P(Distances, MagicTileTest,
                         ::testing::Values(Approach{128, GxObject::RIGHT, true},
                                           Approach{130, GxObject::RIGHT, false},
                                           Approach{20, GxObject::RIGHT, true},
                                           Approach{20, GxObject::LEFT, false},
                                           Approach{-20, GxObject::LEFT, true},
                                           // Over the cell: not beside it.
                                           Approach{4, GxObject::RIGHT, false}),
                         approachName);

}  // namespace

namespace {

using game::ent::chr::qb::ShakeHeadState;

TEST_F(QuelbrandTest, DeathTakesTheGivenImpulseAndDragOnceAndALyingBodyStopsAtAQuarterTurn) {
  start(drawnLevel(FLAT));
  run->frames(30);
  hero().lyingDown = true;
  hero().angularVelocity = 900;
  auto impulse = gx::util::GxPoint::get(0, -260);
  auto drag = gx::util::GxPoint::get(200, 0);
  hero().die(0.4, 0.02, impulse, drag);
  // The caller may put its points back at once.
  impulse->put();
  drag->put();
  ASSERT_EQ(topState(), DeadState::staticClass());
  const gx::Ref<gx::util::GxTimer> timer = hero().respawnTimer;
  ASSERT_NE(timer, nullptr);
  EXPECT_DOUBLE_EQ(timer->time, 0.4);
  run->frame();
  EXPECT_LT(hero().velocity->y, -200);
  EXPECT_EQ(hero().drag->x, 200);
  EXPECT_EQ(hero().acceleration->x, 0);
  run->frames(10);
  EXPECT_EQ(hero().angle, 90);
  EXPECT_EQ(hero().angularVelocity, 0);

  // A second death while dead stacks another state but starts no timer.
  hero().die();
  EXPECT_EQ(hero().fsm->states.size(), 3u);
  EXPECT_EQ(hero().respawnTimer, timer);
}

TEST_F(QuelbrandTest, AHeadShakeGivesControlBackWhenItsAnimationHasPlayedToItsEnd) {
  start(drawnLevel(FLAT));
  run->frames(3);
  hero().fsm->push(gx::make<ShakeHeadState>(&hero()));
  EXPECT_EQ(hero().animation->get_name(), "shakehead");
  // 16 frames at 12 a second: about 1.33 s.
  const int back = framesUntil([&] { return topState() == CtrlState::staticClass(); });
  EXPECT_GE(back, 80);
  EXPECT_LE(back, 86);
  EXPECT_EQ(hero().fsm->states.size(), 3u);
}

}  // namespace

namespace {

TEST_F(QuelbrandTest, TheSinglePlayerPlaysWithAControllerToo) {
  const std::int32_t pad = run->addController(platform::ControllerFamily::XINPUT);
  run->frame();
  start(drawnLevel(FLAT));
  run->frames(20);
  // The d-pad's left brakes a hero running right.
  run->pressButton(pad, platform::ControllerButton::DPAD_LEFT);
  run->frames(20);
  EXPECT_EQ(hero().velocity->x, 0);
  run->releaseButton(pad, platform::ControllerButton::DPAD_LEFT);
  run->frames(3);
  ASSERT_TRUE(onFloor(hero()));
  run->pressButton(pad, platform::ControllerButton::A);
  run->frame();
  EXPECT_LT(hero().velocity->y, -300);
}

}  // namespace

namespace {

TEST_F(QuelbrandTest, AHeroWithoutAnInputBindingRunsOnUntouched) {
  game::Reg::singlePlayerGP = nullptr;
  start(drawnLevel(FLAT));
  run->pressKey("A");
  run->frames(30);
  EXPECT_EQ(hero().acceleration->x, 500);
  EXPECT_GT(hero().velocity->x, 100);
}

}  // namespace
