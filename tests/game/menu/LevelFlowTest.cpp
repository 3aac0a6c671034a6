// The screens of a single-player level: the intro and the look-around
// before play, the pause screen, the controller screen, the overlay pause
// and the level-complete screen with what its buttons lead to.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "game/OverlayPauseState.h"
#include "game/PlayFixture.h"
#include "game/Steam.h"
#include "game/SteamUtils.h"
#include "game/ent/Boss.h"
#include "game/ent/Darkness.h"
#include "game/ent/Timer.h"
#include "game/menu/EndMenu.h"
#include "game/menu/GamePadPauseMenu.h"
#include "game/menu/LevelIntroState.h"
#include "game/menu/LvlData.h"
#include "game/menu/LvlMenu.h"
#include "game/menu/MenuBackground.h"
#include "game/menu/PauseMenu.h"
#include "game/menu/PortalMenu.h"
#include "game/menu/PreLevelMenu.h"
#include "game/menu/ScrollIcon.h"
#include "gx/GxCamera.h"
#include "gx/GxGGame.h"
#include "gx/GxGWorld.h"
#include "gx/animation/GxAnimationController.h"
#include "gx/plugin/TimerManager.h"
#include "gx/util/GxTimer.h"
#include "platform/Assets.h"
#include "platform/ControllerFamily.h"
#include "runtime/ClassBuilder.h"

namespace {

using game::Reg;
using game::menu::GamePadPauseMenu;
using game::menu::LevelIntroState;
using game::menu::LvlData;
using game::menu::PauseMenu;
using game::menu::PortalMenu;
using game::menu::PreLevelMenu;
using gametest::drawnLevel;
namespace GxG = gx::GxG;

// A level wider and taller than the view, the hero on the left.
const std::vector<std::string> WIDE = {
    std::string(60, '.'), std::string(60, '.'), std::string(60, '.'),          std::string(60, '.'),
    std::string(60, '.'), std::string(60, '.'), std::string(60, '.'),          std::string(60, '.'),
    std::string(60, '.'), std::string(60, '.'), "...S" + std::string(56, '.'), std::string(60, '#'),
};

class LevelFlowTest : public gametest::PlayFixture {
 protected:
  template <class T>
  T* screen() const {
    return run->state<PlayState>() ? dynamic_cast<T*>(play().subState.get()) : nullptr;
  }
  // Frames until that screen is open over the level; false past the limit.
  template <class T>
  bool until(int limit = 120) {
    return framesUntil([&] { return screen<T>() != nullptr; }, limit) > 0;
  }
  static bool timersRun() { return gx::util::GxTimer::manager->active; }
  void hold(const std::string& key, int frames) {
    run->pressKey(key);
    run->frames(frames);
    run->releaseKey(key);
  }
};

// A boss that is only a point to look at.
class StillBoss : public gx::GxSprite, public game::ent::Boss {
  GX_CLASS(StillBoss, gx::GxSprite)
 public:
  gx::Ref<gx::util::GxPoint> getFocusPoint() override {
    return gx::util::GxPoint::get(500.7, 90.2);
  }
  void playerTeleported(std::int32_t, bool) override {}
  // Once per process: the suite may run again in the same one (repeats).
  static void registerOnce() {
    static const bool registered = [] {
      gx::ClassBuilder<StillBoss>("test.StillBoss").extends<gx::GxSprite>().constructor<>();
      return true;
    }();
    (void)registered;
  }
};

TEST_F(LevelFlowTest, TheIntroSlidesInThenTheLookAroundHoldsTheLevelUntilEnter) {
  build(drawnLevel(WIDE));
  ASSERT_NE(screen<LevelIntroState>(), nullptr);
  // The camera starts at the bottom of the world and slides up to the view
  // of the hero within 0.2 s + 0.33 s.
  const double bottom = GxG::worldBounds->y + GxG::worldBounds->height;
  run->frame();
  EXPECT_DOUBLE_EQ(GxG::camera->scroll->y, bottom);
  ASSERT_TRUE(until<PreLevelMenu>(40));
  PreLevelMenu& look = *screen<PreLevelMenu>();
  EXPECT_FALSE(timersRun());
  const double heroX = hero().x, heroY = hero().y;
  run->frames(60);
  EXPECT_EQ(hero().x, heroX);
  EXPECT_EQ(hero().y, heroY);
  EXPECT_TRUE(look.scrollIcon->visible);
  // ENTER at once: no camera return, the screen fades out and play begins
  // with the camera on the hero and the timers running.
  tap("ENTER");
  EXPECT_TRUE(look.tweening);
  const int closedAfter = framesUntil([&] { return !play().subState; }, 60);
  EXPECT_GE(closedAfter, 19);
  EXPECT_LE(closedAfter, 23);
  EXPECT_TRUE(timersRun());
  EXPECT_EQ(GxG::camera->target.get(), &hero());
}

TEST_F(LevelFlowTest, TheIntroAndTheLookAroundPointEveryCameraAtTheBoss) {
  StillBoss::registerOnce();
  build(drawnLevel(WIDE));
  play().bosses.push_back(gx::make<StillBoss>());
  LevelIntroState::focusOnBoss();
  EXPECT_EQ(GxG::camera->scroll->x, std::floor(500.7 - 160));
  EXPECT_EQ(GxG::camera->scroll->y, std::floor(90.2 - 90 + 5));
  EXPECT_EQ(GxG::camera->target, nullptr);
  // The look-around keeps it there; closing lets the camera glide back to
  // the hero from where it stands.
  ASSERT_TRUE(until<PreLevelMenu>(60));
  run->frames(5);
  EXPECT_EQ(GxG::camera->scroll->x, 340);
  tap("ENTER");
  ASSERT_GT(framesUntil([&] { return !play().subState; }, 60), 0);
  EXPECT_EQ(GxG::camera->target.get(), &hero());
  EXPECT_GT(GxG::camera->scroll->x, 200);
}

TEST_F(LevelFlowTest, TheFreeCameraStartsAtOnceAcceleratesAlongItsDirectionAndStaysNearTheLevel) {
  build(drawnLevel(WIDE));
  ASSERT_TRUE(until<PreLevelMenu>(60));
  PreLevelMenu& look = *screen<PreLevelMenu>();
  const double startX = GxG::camera->scroll->x, startY = GxG::camera->scroll->y;

  // A fresh press: 100 px/s at once, then 900 px/s² along the diagonal.
  run->pressKey("RIGHT");
  run->pressKey("DOWN");
  run->frame();
  const double d = 1 / std::sqrt(2.0);
  EXPECT_NEAR(look.camObject->acceleration->x, 900 * d, 1e-9);
  EXPECT_NEAR(look.camObject->acceleration->y, 900 * d, 1e-9);
  EXPECT_GE(look.camObject->velocity->x, 100 * d - 1e-9);
  run->releaseKey("DOWN");
  run->frames(30);
  EXPECT_EQ(look.camObject->acceleration->x, 900);
  EXPECT_LE(look.camObject->velocity->x, 1600);

  // Held on, the view settles a few pixels past half a view beyond the
  // level's right edge.
  run->frames(400);
  const double right = 60 * 16 + 160 - 320;
  EXPECT_GT(GxG::camera->scroll->x, right);
  EXPECT_LT(GxG::camera->scroll->x, right + 8);
  run->releaseKey("RIGHT");
  // Below: at most half a view under the bottom.
  hold("S", 200);
  const double tileBottom = play().levelTilemap()->y + play().levelTilemap()->height;
  EXPECT_LT(GxG::camera->scroll->y + 180, tileBottom + 90 + 8);
  // Up: 0.65 of the view above the top.
  hold("W", 300);
  EXPECT_GT(GxG::camera->scroll->y, play().levelTilemap()->y - 0.65 * 180 - 8);
  EXPECT_TRUE(look.scrollIconHidden);

  // TAB glides back to the very starting scroll; a second TAB changes
  // nothing.
  tap("TAB");
  ASSERT_TRUE(look.tweening);
  tap("TAB");
  run->frames(17);
  EXPECT_EQ(GxG::camera->scroll->x, startX);
  EXPECT_EQ(GxG::camera->scroll->y, startY);
  ASSERT_GT(framesUntil([&] { return !play().subState; }, 30), 0);
}

TEST_F(LevelFlowTest, InAMatchTheLookAroundOpensAtOnceWithoutHintOrPanningAndAnyKeyStarts) {
  joinPlayers(2);
  build(drawnLevel(WIDE));
  run->frame();
  PreLevelMenu* look = screen<PreLevelMenu>();
  ASSERT_NE(look, nullptr);
  EXPECT_FALSE(look->scrollIcon->visible);
  const double x = GxG::camera->scroll->x;
  hold("RIGHT", 1);
  EXPECT_EQ(GxG::camera->scroll->x, x);
  // RIGHT was released: that starts the level.
  run->frame();
  EXPECT_TRUE(look->tweening);
  EXPECT_GT(framesUntil([&] { return !play().subState; }, 30), 0);
}

TEST_F(LevelFlowTest, LeavingTheGameStateWhileAScreenFreezesItLeavesTheTimersRunning) {
  struct Case {
    const char* name;
    bool pause;
  } cases[] = {{"look-around", false}, {"pause", true}};
  for (const Case& c : cases) {
    build(drawnLevel(WIDE));
    ASSERT_TRUE(until<PreLevelMenu>(60)) << c.name;
    if (c.pause) {
      ASSERT_TRUE(passIntro());
      tap("ESCAPE");
      ASSERT_NE(screen<PauseMenu>(), nullptr) << c.name;
    }
    ASSERT_FALSE(timersRun()) << c.name;
    GxG::switchState(gx::make<game::menu::MenuBackground>(nullptr));
    run->frames(2);
    EXPECT_TRUE(timersRun()) << c.name;
    EXPECT_FALSE(Reg::inGamePauseMenuActive) << c.name;
  }
}

TEST_F(LevelFlowTest, APauseStopsTheClockAndTheLevelAndStartIsHonouredOnlyAfterNineUpdates) {
  const int pad = run->addController(platform::ControllerFamily::XINPUT);
  start(drawnLevel(WIDE));
  run->frames(30);
  ASSERT_GT(play().timer->curTime, 0);

  // The frame that reads P still runs the level; the clock stops once the screen is open.
  tap("P");
  ASSERT_NE(screen<PauseMenu>(), nullptr);
  const double time = play().timer->curTime;
  EXPECT_TRUE(Reg::inGamePauseMenuActive);
  EXPECT_FALSE(timersRun());
  for (int i = 0; i < 9; ++i) {
    run->pressButton(pad, platform::ControllerButton::START);
    run->frame();
    run->releaseButton(pad, platform::ControllerButton::START);
    run->frame();
    if (screen<PauseMenu>()->startBtnBugWorkAround > 9) break;
    EXPECT_FALSE(screen<PauseMenu>()->leaving) << i;
  }
  run->pressButton(pad, platform::ControllerButton::START);
  run->frame();
  run->releaseButton(pad, platform::ControllerButton::START);
  EXPECT_TRUE(screen<PauseMenu>()->leaving);
  const double heroX = hero().x;
  ASSERT_GT(framesUntil([&] { return !play().subState; }, 40), 0);
  EXPECT_FALSE(Reg::inGamePauseMenuActive);
  EXPECT_TRUE(timersRun());
  EXPECT_TRUE(hero().justPaused);
  EXPECT_EQ(play().timer->curTime, time);
  run->frames(5);
  EXPECT_NE(hero().x, heroX);
}

TEST_F(LevelFlowTest, EscapeResumesFromTheFirstUpdateAndRepeatedResumesCloseOnce) {
  start(drawnLevel(WIDE));
  tap("ESCAPE");
  PauseMenu* pause = screen<PauseMenu>();
  ASSERT_NE(pause, nullptr);
  EXPECT_EQ(pause->startBtnBugWorkAround, 0);
  tap("ESCAPE");
  EXPECT_EQ(pause->startBtnBugWorkAround, 1);
  EXPECT_TRUE(pause->leaving);
  // More resume inputs during the fade start no second fade.
  const double alpha = pause->alpha;
  tap("P");
  EXPECT_LT(pause->alpha, alpha);
  ASSERT_GT(framesUntil([&] { return !play().subState; }, 40), 0);
  EXPECT_FALSE(Reg::inGamePauseMenuActive);
  EXPECT_TRUE(timersRun());
}

TEST_F(LevelFlowTest, SelectLevelFromThePauseLeavesForTheSelectionAfterHalfASecond) {
  start(drawnLevel(WIDE));
  tap("ESCAPE");
  run->frames(25);
  screen<PauseMenu>()->fadeOutThen([p = screen<PauseMenu>()](auto*) { p->onLvlSelect(); });
  ASSERT_GT(framesUntil([&] { return screen<PauseMenu>() && screen<PauseMenu>()->closing; }, 30),
            0);
  const int left = framesUntil([&] { return run->state<game::menu::MenuBackground>() != nullptr; });
  EXPECT_GE(left, 30);
  EXPECT_LE(left, 33);
  EXPECT_FALSE(Reg::inGamePauseMenuActive);
  EXPECT_TRUE(timersRun());
  auto backdrop = run->state<game::menu::MenuBackground>();
  run->frames(2);
  EXPECT_TRUE(dynamic_cast<game::menu::LvlMenu*>(backdrop->subState.get()));
}

TEST_F(LevelFlowTest, AnUnpluggedControllerCountsDownThreeTwoOneAndAReconnectCancelsIt) {
  const int pad = run->addController(platform::ControllerFamily::XINPUT);
  start(drawnLevel(WIDE));
  run->frames(2);
  run->removeController(pad);
  run->frames(2);
  GamePadPauseMenu* gp = screen<GamePadPauseMenu>();
  ASSERT_NE(gp, nullptr);
  EXPECT_EQ(gp->waitForNumPads, 1);
  EXPECT_FALSE(timersRun());
  EXPECT_TRUE(gp->returnIcon->visible);

  // A short press tilts the icon, which then shrinks back by 30 % a frame.
  hold("ENTER", 10);
  const double held = gp->returnTimer;
  EXPECT_GT(gp->returnIcon->scale->x, 1);
  run->frame();
  EXPECT_NEAR(gp->returnTimer, held * 0.7, 1e-9);

  // Held 2 s: "3", "2", "1", then the screen closes after 3 s more.
  run->pressKey("ENTER");
  run->frames(126);
  run->releaseKey("ENTER");
  EXPECT_TRUE(gp->countdownLabel->visible);
  EXPECT_EQ(gp->countdownLabel->get_text(), "3");
  run->frames(65);
  EXPECT_EQ(gp->countdownLabel->get_text(), "2");
  // Reconnecting cancels the countdown and shows the resume icon.
  run->addController(platform::ControllerFamily::XINPUT);
  run->frames(2);
  EXPECT_FALSE(gp->countdownLabel->visible);
  EXPECT_EQ(gp->countdownTimer, 0);
  EXPECT_TRUE(gp->resumeIcon->visible);
  EXPECT_FALSE(gp->returnIcon->visible);

  run->pressKey("ENTER");
  const int closed = framesUntil([&] { return !play().subState; }, 400);
  run->releaseKey("ENTER");
  EXPECT_GE(closed, 5 * 60 - 5);
  EXPECT_TRUE(timersRun());
  EXPECT_TRUE(hero().justPaused);
}

TEST_F(LevelFlowTest, TheControllerScreenOverThePauseLeavesTheThawToThePause) {
  const int pad = run->addController(platform::ControllerFamily::XINPUT);
  start(drawnLevel(WIDE));
  tap("ESCAPE");
  ASSERT_NE(screen<PauseMenu>(), nullptr);
  run->removeController(pad);
  run->frames(2);
  auto* gp = dynamic_cast<GamePadPauseMenu*>(screen<PauseMenu>()->subState.get());
  ASSERT_NE(gp, nullptr);
  gp->close();
  run->frames(2);
  // Still paused: only the pause screen thaws what it froze.
  EXPECT_FALSE(timersRun());
  EXPECT_NE(screen<PauseMenu>(), nullptr);
}

TEST_F(LevelFlowTest, TheOverlayPausesTheDeepestStateUntilItClosesButNotOverThePauseScreen) {
  start(drawnLevel(WIDE));
  game::SteamUtils::whenGameOverlayActivated(true);
  run->frames(2);
  ASSERT_TRUE(dynamic_cast<game::OverlayPauseState*>(play().subState.get()));
  EXPECT_FALSE(timersRun());
  const double heroX = hero().x;
  run->frames(5);
  EXPECT_EQ(hero().x, heroX);
  game::SteamUtils::whenGameOverlayActivated(false);
  run->frames(2);
  EXPECT_EQ(play().subState, nullptr);
  EXPECT_TRUE(timersRun());
  EXPECT_TRUE(hero().justPaused);

  tap("ESCAPE");
  game::SteamUtils::whenGameOverlayActivated(true);
  run->frames(2);
  EXPECT_EQ(screen<PauseMenu>()->subState, nullptr);
}

// The level-complete screen over the first level of the list.
class PortalMenuTest : public LevelFlowTest {
 protected:
  void openOver(int levelIdx, int total) {
    LvlData::buildList();
    LvlData::setTotal(total);
    Reg::curLvl = Reg::lvls.at(static_cast<std::size_t>(levelIdx - 1));
    Reg::lvlText = drawnLevel(WIDE);
    GxG::switchState(gx::make<PlayState>(false));
    run->frame();
    ASSERT_TRUE(passIntro());
    play().openPortalMenu();
    run->frames(2);
    ASSERT_NE(screen<PortalMenu>(), nullptr);
  }
};

TEST_F(PortalMenuTest, AFirstCompletionRaisesTheTotalByOneSlidesTheTextInAndTurnsTheGemGreen) {
  openOver(3, 1);
  PortalMenu& menu = *screen<PortalMenu>();
  EXPECT_EQ(LvlData::getTotal(), 2);
  ASSERT_NE(menu.slideText, nullptr);
  EXPECT_TRUE(play().persistentUpdate);
  const auto gem = [&] { return menu.lvlGfx->completedGem->animation->get_name(); };
  EXPECT_EQ(gem(), "empty");
  run->frames(60);
  EXPECT_EQ(gem(), "empty");
  run->frames(60);
  EXPECT_EQ(gem(), "fullgreen");
  EXPECT_EQ(LvlData::getTotal(), 2);
  // The cursor starts on NEXT_LEVEL.
  EXPECT_EQ(menu.keysControl->curWidget.get(), menu.next.get());
}

TEST_F(PortalMenuTest, AnAgainCompletedLevelLeavesTheSaveAlone) {
  openOver(1, 5);
  EXPECT_EQ(screen<PortalMenu>()->slideText, nullptr);
  EXPECT_EQ(LvlData::getTotal(), 5);
}

TEST_F(PortalMenuTest, ReplayNextAndSelectLevelDoWhatTheySay) {
  struct Case {
    const char* name;
    void (PortalMenu::*handler)();
    int level;  // the level then played, or 0 for the selection
  } cases[] = {{"REPLAY", &PortalMenu::onRedo, 1},
               {"NEXT_LEVEL", &PortalMenu::onNext, 2},
               {"SELECT_LEVEL", &PortalMenu::onLvlSelect, 0}};
  for (const Case& c : cases) {
    openOver(1, 0);
    auto menu = gx::Ref<PortalMenu>(screen<PortalMenu>());
    ((*menu).*c.handler)();
    run->frames(60);
    if (c.level == 0) {
      auto backdrop = run->state<game::menu::MenuBackground>();
      ASSERT_NE(backdrop, nullptr) << c.name;
      run->frames(2);
      EXPECT_TRUE(dynamic_cast<game::menu::LvlMenu*>(backdrop->subState.get())) << c.name;
    } else {
      // The level is started; one whose file is not carried yet is logged
      // by the play state, which goes back to the menus.
      EXPECT_EQ(Reg::curLvl->idx, c.level) << c.name;
      if (platform::Assets::exists(Reg::curLvl->assetPath))
        EXPECT_NE(run->state<PlayState>(), nullptr) << c.name;
      else
        EXPECT_NE(run->state<game::menu::MenuBackground>(), nullptr) << c.name;
    }
  }
}

TEST_F(PortalMenuTest, TheShortcutKeysActFromTheFirstFrame) {
  struct Case {
    const char* key;
    int level;
  } cases[] = {{"R", 1}, {"END", 1}, {"SPACE", 2}};
  for (const Case& c : cases) {
    openOver(1, 0);
    tap(c.key);
    run->frames(90);
    EXPECT_EQ(Reg::curLvl->idx, c.level) << c.key;
    EXPECT_EQ(screen<PortalMenu>(), nullptr) << c.key;
  }
}

TEST_F(PortalMenuTest,
       TheDarknessLiftsAtOnceUnderTheFlashOverAFewFramesWithoutAndStaysWhenSkipped) {
  struct Case {
    const char* name;
    bool flash, skip;
    bool clearAfterTwo, clearAfterThirty;
  } cases[] = {{"flash", true, false, true, true},
               {"no flash", false, false, false, true},
               {"skip effects", true, true, false, false}};
  LvlData::buildList();
  for (const Case& c : cases) {
    Reg::useFlash = c.flash;
    Reg::curLvl = Reg::lvls.at(0);
    start(drawnLevel(WIDE));
    run->frames(60);
    // Darkened as when the level's time runs out.
    play().darkness->darken(0.1);
    run->frames(20);
    ASSERT_GT(play().darkness->alpha, 0) << c.name;
    play().openSubState(gx::make<PortalMenu>(c.skip));
    run->frames(2);
    EXPECT_EQ(play().darkness->alpha == 0, c.clearAfterTwo) << c.name;
    run->frames(30);
    EXPECT_EQ(play().darkness->alpha == 0, c.clearAfterThirty) << c.name;
  }
  Reg::useFlash = true;
}

TEST_F(PortalMenuTest, AfterTheLastLevelARaceWrapsToTheLevelBeforeItsStartAndAJourneyEnds) {
  LvlData::buildList();
  const int last = static_cast<int>(Reg::lvls.size());
  struct Case {
    bool multi;
    int mode, startIdx, expected;  // 0: the end screen
  } cases[] = {{false, Reg::JOURNEY, 1, 0},
               {true, Reg::JOURNEY, 5, 0},
               {true, Reg::RACE, 5, 4},
               {true, Reg::MARATHON, 2, 1},
               {true, Reg::RACE, 1, 1}};
  for (const Case& c : cases) {
    openOver(last, last);
    Reg::multiplayer = c.multi;
    Reg::gameMode = c.mode;
    Reg::chosenStartLvlIdx = c.startIdx;
    screen<PortalMenu>()->goToNext();
    run->frames(2);
    if (c.expected == 0)
      EXPECT_TRUE(run->state<game::menu::MenuBackground>()) << c.mode << " " << c.startIdx;
    else
      EXPECT_EQ(Reg::curLvl->idx, c.expected) << c.mode << " " << c.startIdx;
    Reg::multiplayer = false;
  }
}

}  // namespace
