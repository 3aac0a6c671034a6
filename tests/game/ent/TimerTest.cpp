#include "game/ent/Timer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SceneFixture.h"
#include "game/PlayFixture.h"
#include "game/ent/Darkness.h"
#include "game/ent/Portal.h"
#include "game/ent/char/qb/CtrlState.h"
#include "game/ent/char/qb/DeadState.h"
#include "game/ent/char/qb/TeleportState.h"
#include "game/menu/LvlData.h"
#include "gx/GxGFrontEnds.h"
#include "gx/GxGTime.h"
#include "gx/GxSubState.h"
#include "gx/system/frontEnds/BitmapFrontEnd.h"
#include "gx/ui/GxBar.h"
#include "gx/util/loaders/CachedGraphics.h"

namespace {

using game::Reg;
using game::ent::Timer;
using game::ent::chr::qb::CtrlState;
using game::ent::chr::qb::DeadState;
using game::ent::chr::qb::TeleportState;
using gametest::drawnLevel;
namespace GxG = gx::GxG;

std::string timeLimit(const std::string& seconds) {
  return R"(<property name="time" value=")" + seconds + R"("/>)";
}

// A long flat level: the hero runs for seconds without reaching the exit.
const std::vector<std::string> LONG = {
    "........................................",
    "..S..................................P..",
    "########################################",
};

class TimerTest : public gametest::PlayFixture {
 protected:
  void SetUp() override {
    PlayFixture::SetUp();
    Reg::curLvl = gx::make<game::menu::LvlData>();
    Reg::curLvl->idx = 1;
  }
  Timer& timer() const { return *play().timer; }
  gx::ui::GxBar& bar() const {
    return *gx::cast<gx::ui::GxBar>(timer().bars->members.front().get());
  }
  // The frames until the level clock passes t.
  int untilClock(double t) {
    return framesUntil([&] { return timer().curTime > t; }, 60 * 10);
  }
};

TEST_F(TimerTest, TheBarFollowsTheClockWhichStandsStillUnderASubState) {
  start(drawnLevel(LONG, timeLimit("4")));
  EXPECT_EQ(Reg::curLvl->minTime, 4);
  EXPECT_EQ(bar().max, 4);
  const double before = timer().curTime;
  run->frames(30);
  EXPECT_NEAR(timer().curTime - before, 30 * GxG::elapsed, 1e-9);
  // The bar reads the clock as it stood when the bar updated.
  EXPECT_NEAR(bar().get_currentValue(), timer().curTime, GxG::elapsed + 1e-9);
  EXPECT_GT(bar().get_percent(), 10);

  play().openSubState(gx::make<gx::GxSubState>());
  run->frame();
  const double paused = timer().curTime;
  run->frames(20);
  EXPECT_EQ(timer().curTime, paused);
  play().subState->close();
  run->frames(2);
  EXPECT_GT(timer().curTime, paused);
}

TEST_F(TimerTest, TheClockStandsStillWhileAPlayerIsCarriedThroughTheExit) {
  start(drawnLevel({"..........", "..S...P...", "##########"}, timeLimit("10")));
  ASSERT_GT(framesUntil([&] { return topState() == TeleportState::staticClass(); }), 0);
  const double inside = timer().curTime;
  run->frames(5);
  ASSERT_EQ(topState(), TeleportState::staticClass());
  EXPECT_EQ(timer().curTime, inside);
}

TEST_F(TimerTest, TheScreenDarkensFromWarnTimeBeforeTheLimit) {
  start(drawnLevel(LONG, timeLimit("2")));
  ASSERT_GT(untilClock(2 - Timer::WARN_TIME - GxG::elapsed), 0);
  EXPECT_EQ(play().darkness->alpha, 0);
  ASSERT_GT(untilClock(2 - Timer::WARN_TIME), 0);
  run->frames(3);
  EXPECT_GT(play().darkness->alpha, 0);
}

TEST_F(TimerTest, NoDarkeningStartsWhileASubStateIsOpen) {
  start(drawnLevel(LONG, timeLimit("2")));
  // A sub-state that lets the level run on below it.
  play().persistentUpdate = true;
  play().openSubState(gx::make<gx::GxSubState>());
  ASSERT_GT(untilClock(2 - Timer::WARN_TIME + 0.1), 0);
  EXPECT_EQ(play().darkness->alpha, 0);
}

TEST_F(TimerTest, TheLimitStrikesTheRunningPlayerAndTheRestartEmptiesTheBar) {
  start(drawnLevel(LONG, timeLimit("1.5")));
  ASSERT_GT(untilClock(1.5), 0);
  // The floored clock has not passed the limit yet.
  EXPECT_EQ(topState(), CtrlState::staticClass());
  ASSERT_GT(framesUntil([&] { return topState() == DeadState::staticClass(); }), 0);
  EXPECT_GE(timer().getFlooredTime(), 1.6);
  EXPECT_TRUE(hero().electrocuted);
  // Every player is dead: the level starts again with an empty bar.
  ASSERT_GT(framesUntil([&] { return hero().affected; }), 0);
  EXPECT_LT(timer().curTime, 0.05);
  run->frame();
  EXPECT_LT(bar().get_currentValue(), 0.05);
}

struct Strike {
  const char* name;
  double curTime;
  bool struck;
};

class StrikeTimeTest : public TimerTest, public ::testing::WithParamInterface<Strike> {};

// The limit is passed once the clock, floored to tenths, is above it.
TEST_P(StrikeTimeTest, ComesWhenTheClockInTenthsPassesTheLimit) {
  start(drawnLevel(LONG, timeLimit("3.7")));
  timer().curTime = GetParam().curTime;
  GxG::elapsed = 0;
  timer().update();
  EXPECT_EQ(topState() == DeadState::staticClass(), GetParam().struck);
}

const Strike STRIKES[] = {
    {"AtTheLimit", 3.7, false},
    {"HalfwayToTheNextTenth", 3.75, false},
    {"JustShortOfTheNextTenth", 3.799, false},
    {"AtTheNextTenth", 3.8, true},
};

INSTANTIATE_TEST_SUITE_P(Limit, StrikeTimeTest, ::testing::ValuesIn(STRIKES),
                         [](const ::testing::TestParamInfo<Strike>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(TimerTest, APlayerAboutToEnterTheExitIsSpared) {
  joinPlayers(3);
  start(drawnLevel(LONG, timeLimit("5")));
  const game::ent::Portal& exit = *play().portal;
  GxG::elapsed = 1.0 / 60;
  // Player 1 reaches the exit with this frame's motion; player 2 stands
  // with its edge on the exit's and stays there.
  hero(1).setPosition(exit.x - hero(1).width - 1, exit.y);
  hero(1).velocity->set(120, 0);
  hero(2).setPosition(exit.x - hero(2).width, exit.y);
  hero(2).velocity->set(0, 0);
  EXPECT_TRUE(timer().playerOverlapsPortal(&hero(1)));
  EXPECT_FALSE(timer().playerOverlapsPortal(&hero(2)));

  timer().curTime = 6;
  timer().update();
  EXPECT_EQ(topState(0), DeadState::staticClass());
  EXPECT_EQ(topState(1), CtrlState::staticClass());
  EXPECT_EQ(topState(2), DeadState::staticClass());
}

TEST_F(TimerTest, ALevelWithoutAnExitStrikesEveryone) {
  start(drawnLevel({"..........", "..S.......", "##########"}, timeLimit("5")));
  ASSERT_EQ(play().portal, nullptr);
  EXPECT_FALSE(timer().playerOverlapsPortal(&hero()));
  timer().curTime = 6;
  timer().update();
  EXPECT_EQ(topState(), DeadState::staticClass());
}

// The bar as drawn: between its caps, centred at the top of the screen,
// filled from the left as far as the clock has run.
class TimerLookTest : public gametest::SceneFixture {
 protected:
  static gx::Ref<platform::BitmapData> image(const std::string& name) {
    return GxG::bitmap->add(gx::Dynamic("assets/images/lightning_bar_" + name + ".png"))->bitmap;
  }
  // Lays the image's pixel at (x, y) of the screen, when it covers it, over
  // the colour below.
  static std::uint32_t over(std::uint32_t below, const platform::BitmapData& img, int left,
                            int columns, int x, int y) {
    const int ix = x - left, iy = y - 4;
    if (ix < 0 || ix >= columns || iy < 0 || iy >= img.height()) return below;
    const std::uint32_t c = img.getPixel32(ix, iy);
    return gametest::mix(below, c | 0xFF000000, (c >> 24) / 255.0);
  }
};

TEST_F(TimerLookTest, TheBarFillsFromTheLeftBetweenItsCaps) {
  Reg::curLvl = gx::make<game::menu::LvlData>();
  Reg::curLvl->minTime = 10;
  auto timer = gx::make<Timer>();
  scene().add(timer->bars);
  scene().add(timer);
  timer->curTime = 5;
  // The clock stands still while the level is inactive.
  level->active = false;
  auto shot = shoot();
  const auto empty = image("empty"), full = image("full"), left = image("left"),
             right = image("right");
  // 54 px centred in 320: from 133; the caps overlap its ends by a pixel.
  for (int y = 0; y < 20; ++y)
    for (int x = 120; x < 200; ++x) {
      std::uint32_t want = bg;
      want = over(want, *empty, 133, 54, x, y);
      want = over(want, *full, 133, 27, x, y);
      want = over(want, *left, 129, 5, x, y);
      want = over(want, *right, 186, 5, x, y);
      ASSERT_TRUE(gametest::near(shot->getPixel32(x, y), want))
          << x << "," << y << ": " << std::hex << shot->getPixel32(x, y) << " " << want;
    }
  timer->destroy();
}

}  // namespace
