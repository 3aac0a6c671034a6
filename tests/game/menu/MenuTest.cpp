/*
 * Checks what the menu screens share, namely the fades, the lock on input while leaving and the
 * backdrop that holds the current screen, mostly by way of the main menu. A test opens a screen,
 * usually lets its fade-in finish with settle(), acts on it, and runs enough frames to pass the
 * fade-out before it asks which screen is open. The screen is looked up anew after each change,
 * since a pointer from before still names the old one.
 */
#include <gtest/gtest.h>

#include "MenuFixture.h"
#include "game/ComicState.h"
#include "game/Reg.h"
#include "game/menu/CreditsMenu.h"
#include "game/menu/LvlMenu.h"
#include "game/menu/MainMenu.h"
#include "game/menu/UIButton.h"
#include "game/menu/UIText.h"
#include "gx/GxGGame.h"
#include "gx/GxGInput.h"
#include "gx/input/mouse/GxMouse.h"

namespace {

using game::Reg;
using game::menu::Button;
using game::menu::MainMenu;
using game::menu::MenuBackground;
namespace GxG = gx::GxG;

class MenuTest : public gametest::MenuFixture {
 protected:
  // The main menu's buttons in the order they were added: title, PLAY,
  // MULTI, CREDITS, cog.
  std::vector<Button*> buttons(game::menu::Menu* s) const {
    // Order matters to the callers, which pick buttons by index: at(0) is the title and at(1) is
    // PLAY.
    std::vector<Button*> all;
    for (const auto& m : s->members)
      if (auto* b = dynamic_cast<Button*>(m.get())) all.push_back(b);
    return all;
  }
};

TEST_F(MenuTest, AScreenFadesInOverAThirdOfASecond) {
  MainMenu* menu = open(gx::make<MainMenu>());
  Button* play = buttons(menu).at(1);
  EXPECT_LT(menu->alpha, 0.05);
  EXPECT_LT(play->alpha, 0.05) << "drawn at the screen's alpha";
  run->frames(19);  // 0.336 s since the screen opened
  EXPECT_LT(menu->alpha, 1);
  run->frames(2);
  EXPECT_EQ(menu->alpha, 1);
  EXPECT_EQ(play->alpha, 1);
  // An alpha set on a button by hand lasts only until the next frame, when the screen writes its
  // own over it.
  play->set_alpha(0.5);
  run->frame();
  EXPECT_EQ(play->alpha, 1) << "the screen's alpha wins while doSetAlpha is on";
  EXPECT_FALSE(gx::GxG::mouse->visible);
}

TEST_F(MenuTest, AfterFadeRunsItsHandlerWhenTheFadeOutEnds) {
  MainMenu* menu = open(gx::make<MainMenu>());
  settle();
  // Serves as a flag: it stays -1 until the handler runs and sets it to 0.
  int ranAt = -1;
  auto leave = menu->afterFade([&](gx::tweens::GxTween* tween) {
    EXPECT_TRUE(tween);
    ranAt = 0;
  });
  // afterFade only returns the callable; the fade-out and the lock on buttons, keys and cursor
  // begin with this call.
  leave();
  EXPECT_FALSE(buttons(menu).at(1)->active);
  EXPECT_FALSE(menu->keysControl->active);
  EXPECT_FALSE(menu->cursor->active);
  int frames = 0;
  // The limit of 60 frames keeps a handler that never runs from hanging the test.
  while (ranAt < 0 && frames < 60) {
    run->frame();
    ++frames;
  }
  // The tolerance admits 20 or 21 frames, that is 0.32 s or 0.336 s.
  EXPECT_NEAR(frames * 0.016, 0.33, 0.02);
  EXPECT_EQ(menu->alpha, 0);
}

TEST_F(MenuTest, ASecondClickOrKeysDuringTheFadeOutDoNothing) {
  MainMenu* menu = open(gx::make<MainMenu>());
  settle();
  Button* play = buttons(menu).at(1);
  clickOn(*play);
  // The second click and both taps take seven frames, all within the fade-out of about 21. The 16
  // frames after them carry the test past its end.
  clickOn(*play);
  tap("RIGHT");
  tap("ENTER");
  run->frames(16);
  ASSERT_TRUE(screen<game::menu::LvlMenu>());
  // Remembered so that a second run of the handler, which would open another selection, shows up
  // as a different pointer.
  game::menu::Menu* selection = screen();
  run->frames(30);
  EXPECT_EQ(screen(), selection) << "the leaving handler ran once";
}

TEST_F(MenuTest, TheMainMenuLaysOutItsRowTitleCogAndVersion) {
  MainMenu* menu = open(gx::make<MainMenu>());
  settle();
  std::vector<Button*> b = buttons(menu);
  ASSERT_EQ(b.size(), 5u);
  Button *title = b[0], *play = b[1], *multi = b[2], *credits = b[3], *cog = b[4];
  EXPECT_EQ(title->get_width(), 145);
  EXPECT_EQ(title->y, 180 - 39 - 4);
  EXPECT_EQ(title->x, (320 - 145) / 2.0);
  for (Button* r : {play, multi, credits}) EXPECT_EQ(r->y, 32);
  EXPECT_EQ(multi->x, play->x + play->get_width() + 4);
  EXPECT_EQ(credits->x, multi->x + multi->get_width() + 4);
  // The left margin equals the right one exactly when the row's two outer edges add up to 320, so
  // this checks that the row is centred.
  EXPECT_DOUBLE_EQ(play->x + (credits->x + credits->get_width()), 320);
  EXPECT_EQ(cog->x, 4);
  EXPECT_EQ(cog->y, 180 - 24 - 4);
  game::menu::UIText* version = nullptr;
  for (const auto& m : menu->members)
    if (auto* t = dynamic_cast<game::menu::UIText*>(m.get())) version = t;
  ASSERT_TRUE(version);
  EXPECT_EQ(version->get_text(), "v2019-M:02-D:09");
  EXPECT_EQ(version->x + version->frameWidth, 320);
  EXPECT_EQ(version->y + version->frameHeight, 180);
  EXPECT_EQ(menu->keysControl->curWidget.get(), play) << "PLAY starts selected";
  EXPECT_EQ(menu->keysControl->widgets.size(), 5u);
}

TEST_F(MenuTest, AMouseClickOnPlayOpensTheLevelSelectionAfterTheFade) {
  MainMenu* menu = open(gx::make<MainMenu>());
  settle();
  clickOn(*buttons(menu).at(1));
  // The click has started the fade, but the main menu stays open until 22 more frames (0.352 s)
  // have passed.
  EXPECT_EQ(screen(), menu);
  run->frames(22);
  EXPECT_TRUE(screen<game::menu::LvlMenu>());
}

TEST_F(MenuTest, KeysReachTheCredits) {
  open(gx::make<MainMenu>());
  settle();
  // From PLAY, two steps right lead past MULTI to CREDITS.
  tap("RIGHT");
  tap("RIGHT");
  tap("ENTER");
  run->frames(22);
  ASSERT_TRUE(screen<game::menu::CreditsMenu>());
}

TEST_F(MenuTest, TheBackdropOpensTheMainMenuOrItsFirstScreenDirectly) {
  // Without a first screen the backdrop falls back to the main menu.
  GxG::switchState(gx::make<MenuBackground>(nullptr));
  run->frames(2);
  EXPECT_TRUE(screen<MainMenu>());
  auto backdrop = run->state<MenuBackground>();
  EXPECT_EQ(Reg::m, backdrop.get());
  EXPECT_TRUE(backdrop->persistentUpdate);
  EXPECT_EQ(game::Audio::currentTheme.value_or(""), "menu_theme");

  auto selection = gx::make<game::menu::LvlMenu>();
  GxG::switchState(gx::make<MenuBackground>(selection));
  // Looks after each frame, because a main menu shown for a single frame would be gone by the end.
  for (int i = 0; i < 3; ++i) {
    run->frame();
    EXPECT_FALSE(screen<MainMenu>()) << "never the main menu first";
  }
  EXPECT_EQ(screen(), selection.get());
  // The new backdrop was made before the old one went: Reg::m is the new one.
  EXPECT_EQ(Reg::m, run->state<MenuBackground>().get());
  EXPECT_NE(Reg::m, backdrop.get());
}

TEST_F(MenuTest, TheTitleFadesToWhiteForASecondThenTheComicLeadsBack) {
  MainMenu* menu = open(gx::make<MainMenu>());
  settle();
  clickOn(*buttons(menu).at(0));
  // 58 frames are 0.928 s, just short of the one-second fade; eight more make 1.056 s and reach
  // the comic, which opens as a substate of the same backdrop.
  run->frames(58);
  EXPECT_EQ(screen(), menu) << "still fading";
  run->frames(8);
  auto backdrop = run->state<MenuBackground>();
  ASSERT_TRUE(backdrop);
  auto* comic = dynamic_cast<game::ComicState*>(backdrop->subState.get());
  ASSERT_TRUE(comic);
  EXPECT_EQ(comic->context, game::ComicState::MENU);
  run->frames(25);
  tap("ESCAPE");
  run->frames(25);
  EXPECT_TRUE(screen<MainMenu>());
  // The comic leads to a newly made main menu, not to the one that was left.
  EXPECT_NE(screen(), menu);
}

}  // namespace
