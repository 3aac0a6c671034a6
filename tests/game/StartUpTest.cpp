#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "AutoJump.h"
#include "GameFixture.h"
#include "game/Audio.h"
#include "game/ComicState.h"
#include "game/Main.h"
#include "game/NinebellGamesPreloaderState.h"
#include "game/OstrovaGamesPreloaderState.h"
#include "game/PlayState.h"
#include "game/ProgramEntry.h"
#include "game/Reg.h"
#include "game/Translation.h"
#include "game/ent/char/qb/Quelbrand.h"
#include "game/menu/LevelIntroState.h"
#include "game/menu/LvlData.h"
#include "game/menu/LvlMenu.h"
#include "game/menu/MainMenu.h"
#include "game/menu/MenuBackground.h"
#include "game/menu/PortalMenu.h"
#include "game/menu/PreLevelMenu.h"
#include "game/util/MusicManager.h"
#include "gx/GxGFrontEnds.h"
#include "gx/GxGGame.h"
#include "gx/GxGInput.h"
#include "gx/GxGTime.h"
#include "gx/GxGWorld.h"
#include "gx/input/keyboard/GxKeyboard.h"
#include "gx/input/mouse/GxMouse.h"
#include "gx/system/frontEnds/PluginFrontEnd.h"
#include "platform/Assets.h"
#include "platform/InputQueue.h"
#include "platform/Stage.h"

namespace {

using game::ProgramEntry;
using gametest::fs::path;
using platform::Lib;

// Runs the game's own start-up, as main does, with a frame loop that steps
// `frames` frames of 16 ms on the scripted clock and calls onFrame after
// each with the frame's number (from 1) and the milliseconds since start.
int runGame(int frames, const std::function<void(int, int)>& onFrame = nullptr,
            std::vector<std::string> args = {}) {
  Lib::useManualClock(0);
  Lib::setMainLoop([&] {
    for (int i = 1; i <= frames && !Lib::stage()->quitRequested(); ++i) {
      Lib::advanceClock(16);
      Lib::step();
      if (onFrame) onFrame(i, i * 16);
    }
  });
  int rc = ProgramEntry::run(args);
  Lib::setMainLoop(nullptr);
  Lib::useRealClock();
  return rc;
}

class StartUpTest : public gametest::GameFixture {};

TEST_F(StartUpTest, ZoomAndLogicalSizeFollowTheWindow) {
  struct Case {
    int w, h;
    double zoom;
    int gameW, gameH;
  } cases[] = {
      {640, 360, 2, 320, 180},     {640, 200, 5.0 / 3, 384, 120}, {1280, 720, 4, 320, 180},
      {1920, 1080, 6, 320, 180},   {960, 540, 3, 320, 180},       {1366, 768, 4.26875, 320, 180},
      {640, 736, 2, 320, 368},     {1296, 736, 4.05, 320, 182},   {320, 180, 1, 320, 180},
      {100, 50, 0.3125, 320, 160}, {0, 0, 1.0 / 320, 320, 320},
  };
  for (const Case& c : cases) {
    auto main = gx::make<game::Main>();
    main->fitToWindow(c.w, c.h);
    EXPECT_DOUBLE_EQ(main->zoom, c.zoom) << c.w << "x" << c.h;
    EXPECT_EQ(main->gameWidth, c.gameW) << c.w << "x" << c.h;
    EXPECT_EQ(main->gameHeight, c.gameH) << c.w << "x" << c.h;
  }
}

TEST_F(StartUpTest, TheGameStartsRunsItsSplashesAndEndsCleanly) {
  int ninebellAt = -1, menuAt = -1;
  std::string menuTheme;
  bool checkedStart = false;
  int rc = runGame(400, [&](int frame, int ms) {
    // Keys and clicks change nothing: neither splash can be skipped.
    const bool down = frame % 10 < 5;
    for (const char* key : {"ENTER", "SPACE", "ESCAPE", "A", "W"})
      platform::InputQueue::pushKey(gx::GxG::keys->getKeyCode(key), down);
    platform::InputQueue::pushMouseButton(320, 180, down);
    gx::GxState* state = gx::GxG::get_state();
    if (frame == 1) {
      checkedStart = true;
      EXPECT_EQ(Lib::stage()->stageWidth(), 640);
      EXPECT_EQ(Lib::stage()->stageHeight(), 360);
      EXPECT_EQ(gx::GxG::width, 320);
      EXPECT_EQ(gx::GxG::height, 180);
      EXPECT_FALSE(gx::GxG::fixedTimestep);
      EXPECT_TRUE(dynamic_cast<game::OstrovaGamesPreloaderState*>(state));
      EXPECT_EQ(game::Translation::langData.size(), 5u);
      EXPECT_TRUE(game::Reg::singlePlayerGP);
      EXPECT_FALSE(gx::GxG::mouse->visible);
      EXPECT_TRUE(gx::GxG::plugins->get(game::util::MusicManager::staticClass()));
      EXPECT_DOUBLE_EQ(game::Audio::factor(game::Audio::THEME_MENU), 0.5);
    }
    if (ninebellAt < 0 && dynamic_cast<game::NinebellGamesPreloaderState*>(state)) ninebellAt = ms;
    if (menuAt < 0 && dynamic_cast<game::menu::MenuBackground*>(state)) {
      menuAt = ms;
      menuTheme = game::Audio::currentTheme.value_or("");
    }
  });
  EXPECT_EQ(rc, 0);
  EXPECT_TRUE(checkedStart);
  // The publisher's splash stays 1.8 s, the maker's 3.25 s (frames of 16 ms).
  EXPECT_GE(ninebellAt, 1800);
  EXPECT_LE(ninebellAt, 1840);
  EXPECT_GE(menuAt - ninebellAt, 3250);
  EXPECT_LE(menuAt - ninebellAt, 3290);
  // The hand-over: the menu backdrop, with the menu theme.
  EXPECT_EQ(menuTheme, "menu_theme");
  // Ended cleanly: no window, no game, no running state.
  EXPECT_FALSE(Lib::stage());
  EXPECT_FALSE(gx::GxG::game);
  EXPECT_FALSE(game::Reg::m);
}

// The screen open over the menu backdrop, or null.
gx::GxSubState* menuScreen() {
  auto* backdrop = dynamic_cast<game::menu::MenuBackground*>(gx::GxG::get_state());
  return backdrop ? backdrop->subState.get() : nullptr;
}

TEST_F(StartUpTest, AfterTheSplashesTheKeysLeadThroughTheMenusIntoTheFirstLevel) {
  int mainAt = -1, selectionAt = -1, comicAt = -1, playAt = -1;
  std::string level;
  double heroStart = 0, heroNow = 0;
  // Each key goes down on its frame and up two frames later.
  const auto tap = [](int frame, int at, const char* key) {
    if (frame == at || frame == at + 2)
      platform::InputQueue::pushKey(gx::GxG::keys->getKeyCode(key), frame == at);
  };
  int rc = runGame(1300, [&](int frame, int) {
    gx::GxSubState* screen = menuScreen();
    if (mainAt < 0 && dynamic_cast<game::menu::MainMenu*>(screen)) mainAt = frame;
    if (selectionAt < 0 && dynamic_cast<game::menu::LvlMenu*>(screen)) selectionAt = frame;
    // PLAY is selected when the main menu opens; in the level selection
    // "->" is, BACK lies left of it and level 1 above that.
    if (mainAt > 0) tap(frame, mainAt + 30, "ENTER");
    if (selectionAt > 0) {
      tap(frame, selectionAt + 30, "LEFT");
      tap(frame, selectionAt + 40, "UP");
      tap(frame, selectionAt + 50, "ENTER");
    }
    // The first level begins with the intro comic: ENTER pages through its
    // five cells.
    if (comicAt < 0 && dynamic_cast<game::ComicState*>(gx::GxG::get_state())) comicAt = frame;
    if (comicAt > 0)
      for (int cell = 0; cell < 5; ++cell) tap(frame, comicAt + 40 + 45 * cell, "ENTER");
    auto* play = dynamic_cast<game::PlayState*>(gx::GxG::get_state());
    if (!play || play->players.empty()) return;
    // The look-around before play is left with ENTER.
    if (dynamic_cast<game::menu::PreLevelMenu*>(play->subState.get()))
      platform::InputQueue::pushKey(gx::GxG::keys->getKeyCode("ENTER"), frame % 2 == 0);
    if (play->subState) return;
    if (playAt < 0) {
      playAt = frame;
      level = game::Reg::curLvl ? game::Reg::curLvl->name : "";
      heroStart = play->players[0]->x;
    }
    heroNow = play->players[0]->x;
  });
  EXPECT_EQ(rc, 0);
  EXPECT_GT(mainAt * 16, 5000);
  ASSERT_GT(selectionAt, mainAt);
  ASSERT_GT(comicAt, selectionAt);
  ASSERT_GT(playAt, comicAt);
  EXPECT_EQ(level, "The Floating Isles");
  EXPECT_GT(heroNow, heroStart + 100) << "level from frame " << playAt;
}

// The whole single-player path by keys alone: splashes, main menu, level
// selection, level 1 with its intro and look-around, played to its exit,
// the level-complete screen and NEXT_LEVEL; the progress is saved.
TEST_F(StartUpTest, TheFirstLevelIsPlayedFromStartUpToTheNextLevelAndItsProgressIsKept) {
  int mainAt = -1, selectionAt = -1, portalAt = -1, nextAt = -1, lookAt = -1;
  bool sawIntro = false, playedAfterLook = false, level2Built = false;
  std::int32_t totalOnPortal = -1, totalBefore = -1;
  std::string nextState;
  std::int32_t nextIdx = -1;
  bool nextCarried = false;
  bool jumpDown = false;
  const auto key = [](const char* name, bool down) {
    platform::InputQueue::pushKey(gx::GxG::keys->getKeyCode(name), down);
  };
  const auto tap = [&](int frame, int at, const char* name) {
    if (frame == at || frame == at + 2) key(name, frame == at);
  };
  int rc = runGame(60 * 50, [&](int frame, int) {
    gx::GxSubState* screen = menuScreen();
    if (mainAt < 0 && dynamic_cast<game::menu::MainMenu*>(screen)) {
      mainAt = frame;
      totalBefore = game::menu::LvlData::getTotal();
    }
    if (selectionAt < 0 && dynamic_cast<game::menu::LvlMenu*>(screen)) selectionAt = frame;
    if (mainAt > 0) tap(frame, mainAt + 30, "ENTER");
    if (selectionAt > 0) {
      tap(frame, selectionAt + 30, "LEFT");
      tap(frame, selectionAt + 40, "UP");
      tap(frame, selectionAt + 50, "ENTER");
    }
    // A comic before the first level is skipped with ENTER.
    if (dynamic_cast<game::ComicState*>(gx::GxG::get_state())) key("ENTER", frame % 4 < 2);
    if (nextAt > 0 && nextState.empty() && frame > nextAt + 90) {
      gx::GxState* state = gx::GxG::get_state();
      if (game::Reg::curLvl) {
        nextIdx = game::Reg::curLvl->idx;
        nextCarried = platform::Assets::exists(game::Reg::curLvl->assetPath);
      }
      nextState = dynamic_cast<game::PlayState*>(state)              ? "play"
                  : dynamic_cast<game::menu::MenuBackground*>(state) ? "menus"
                                                                     : "other";
    }
    auto* play = dynamic_cast<game::PlayState*>(gx::GxG::get_state());
    if (!play || play->players.empty()) return;
    if (game::Reg::curLvl && game::Reg::curLvl->idx == 2) level2Built = true;
    gx::GxSubState* sub = play->subState.get();
    if (dynamic_cast<game::menu::LevelIntroState*>(sub)) sawIntro = true;
    if (dynamic_cast<game::menu::PreLevelMenu*>(sub)) {
      if (lookAt < 0) lookAt = frame;
      tap(frame, lookAt + 40, "ENTER");
      return;
    }
    if (auto* portal = dynamic_cast<game::menu::PortalMenu*>(sub)) {
      if (portalAt < 0) {
        portalAt = frame;
        totalOnPortal = game::menu::LvlData::getTotal();
        if (jumpDown) key("W", false);
        jumpDown = false;
      }
      // The cursor starts on NEXT_LEVEL.
      if (portal->keysControl->curWidget == portal->next) tap(frame, portalAt + 120, "ENTER");
      if (frame == portalAt + 120) nextAt = frame;
      return;
    }
    if (sub || portalAt > 0 || game::Reg::curLvl->idx != 1) return;
    if (lookAt > 0) playedAfterLook = true;
    // Run right by itself; jump over gaps, lava and steps.
    if (jumpDown) key("W", false);
    jumpDown = gametest::needsJump(*play->players[0], *play->levelTilemap());
    if (jumpDown) key("W", true);
  });
  EXPECT_EQ(rc, 0);
  ASSERT_GT(selectionAt, mainAt);
  EXPECT_TRUE(sawIntro);
  ASSERT_GT(lookAt, selectionAt);
  EXPECT_TRUE(playedAfterLook);
  ASSERT_GT(portalAt, lookAt) << "the exit of level 1 was not reached";
  EXPECT_EQ(totalBefore, 0);
  EXPECT_EQ(totalOnPortal, 1);
  ASSERT_GT(nextAt, portalAt);
  // NEXT_LEVEL asks for level 2. Until its file is carried, the play state
  // logs that it cannot build it and the game goes back to the menus.
  EXPECT_EQ(nextIdx, 2);
  if (nextCarried) {
    EXPECT_TRUE(level2Built);
  } else {
    EXPECT_EQ(nextState, "menus");
  }

  std::int32_t total = -1;
  ASSERT_EQ(runGame(2, [&](int, int) { total = game::menu::LvlData::getTotal(); }), 0);
  EXPECT_EQ(total, 1);
}

TEST_F(StartUpTest, OptionsWrittenInOneRunAreReadInTheNext) {
  ASSERT_EQ(runGame(2,
                    [](int frame, int) {
                      if (frame != 2) return;
                      game::Reg::langIdx = game::Translation::GERMAN;
                      game::Reg::saveOpts();
                    }),
            0);
  std::int32_t lang = -1;
  ASSERT_EQ(runGame(1, [&](int, int) { lang = game::Translation::curLang; }), 0);
  EXPECT_EQ(lang, game::Translation::GERMAN);
}

TEST_F(StartUpTest, AnErrorThatReachesTheEntryIsShownAndGivesMinusOne) {
  Lib::setMainLoop([] { throw gx::Error("the frame loop broke"); });
  testing::internal::CaptureStderr();
  int rc = ProgramEntry::run({});
  std::string err = testing::internal::GetCapturedStderr();
  Lib::setMainLoop(nullptr);
  EXPECT_EQ(rc, -1);
  EXPECT_NE(err.find("Error: the frame loop broke"), std::string::npos) << err;
  EXPECT_FALSE(Lib::stage());
}

}  // namespace
