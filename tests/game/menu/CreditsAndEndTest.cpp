/*
 * Drives the credits and end screens with simulated mouse and key input and checks the press
 * counter in the corner, the link buttons and the way back to the main menu. The fixture swaps the
 * URL opener for a recorder, so a followed link lands in a list that the tests compare. A screen
 * test opens its menu, lets it settle, then feeds input frame by frame, since what is checked
 * depends on how many 16 ms frames pass between inputs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MenuFixture.h"
#include "game/Reg.h"
#include "game/menu/CreditsMenu.h"
#include "game/menu/EndMenu.h"
#include "game/menu/LvlData.h"
#include "game/menu/MainMenu.h"
#include "game/menu/UIText.h"
#include "platform/Lib.h"

namespace {

using game::Reg;
using game::menu::Button;
using game::menu::CreditsMenu;
using game::menu::EndMenu;
using game::menu::LvlData;

class CreditsAndEndTest : public gametest::MenuFixture {
 protected:
  void SetUp() override {
    MenuFixture::SetUp();
    // The lambda holds this fixture's address, so TearDown has to clear the opener before the
    // fixture is destroyed.
    platform::Lib::setUrlOpener([this](const std::string& url) {
      opened.push_back(url);
      return true;
    });
  }
  void TearDown() override {
    platform::Lib::setUrlOpener(nullptr);
    MenuFixture::TearDown();
  }
  // n presses at (x, y), one every 4 frames (64 ms), each held for two.
  void press(int n, int x = 10, int y = 10) {
    run->moveMouse(x, y);
    for (int i = 0; i < n; ++i) {
      run->frame();
      run->pressMouse();
      run->frames(2);
      run->releaseMouse();
      run->frame();
    }
  }
  // Collects the buttons in member order, which the tests rely on when they index the result. The
  // pointers stay owned by the menu and hold only while it lives; empty slots and other widgets
  // fail the cast and are skipped.
  std::vector<Button*> buttons(game::menu::Menu* s) const {
    std::vector<Button*> all;
    for (const auto& m : s->members)
      if (auto* b = dynamic_cast<Button*>(m.get())) all.push_back(b);
    return all;
  }

  std::vector<std::string> opened;
};

TEST_F(CreditsAndEndTest, TwentyQuickPressesInTheCornerCompleteEveryLevel) {
  LvlData::setTotal(3);
  ASSERT_TRUE(Reg::lvls.empty()) << "the level list was never built in this run";
  CreditsMenu* credits = open(gx::make<CreditsMenu>());
  settle();
  press(19);
  run->frames(25);  // 0.4 s: the count starts again
  press(1);
  EXPECT_EQ(credits->cheatCounter, 1);
  EXPECT_EQ(LvlData::getTotal(), 3);
  // The counter stands at 1 after the pause, so 18 more presses bring it to 19, one short of the
  // unlock. The press at x = 33 must then reset it to 0 rather than merely not count.
  press(18);
  press(1, 33, 10);  // just outside the corner
  EXPECT_EQ(credits->cheatCounter, 0);
  press(19);
  EXPECT_EQ(LvlData::getTotal(), 3);
  press(1);
  // 80 is the full level count, reached although the level list was empty when the test began.
  EXPECT_EQ(LvlData::getTotal(), 80);
  EXPECT_EQ(credits->cheatCounter, 0);
}

// A click whose press one frame saw and whose release came before the next
// once read as just pressed in both frames and counted twice: ten quick
// clicks were as good as twenty. Taps between two frames count once too.
TEST_F(CreditsAndEndTest, EveryQuickClickInTheCornerCountsOnce) {
  LvlData::setTotal(3);
  CreditsMenu* credits = open(gx::make<CreditsMenu>());
  settle();
  run->moveMouse(10, 10);
  for (int i = 0; i < 10; ++i) {
    run->frame();
    run->pressMouse();
    run->frame();
    run->releaseMouse();
    run->frame();
  }
  // Counting each click twice would reach 20 here, which unlocks the levels and resets the
  // counter, so both this value and the total of 3 below would differ.
  EXPECT_EQ(credits->cheatCounter, 10);
  for (int i = 0; i < 5; ++i) {
    run->frame();
    run->pressMouse();
    run->releaseMouse();
    run->frame();
  }
  EXPECT_EQ(credits->cheatCounter, 15);
  EXPECT_EQ(LvlData::getTotal(), 3);
}

TEST_F(CreditsAndEndTest, LinksOpenTheirFixedAddressesAndBackLeads) {
  CreditsMenu* credits = open(gx::make<CreditsMenu>());
  settle();
  std::vector<Button*> b = buttons(credits);
  ASSERT_EQ(b.size(), 4u);
  EXPECT_EQ(credits->keysControl->curWidget.get(), b[3]) << "BACK starts selected";
  for (int i = 0; i < 3; ++i) clickOn(*b[static_cast<std::size_t>(i)]);
  EXPECT_EQ(opened, (std::vector<std::string>{CreditsMenu::DEVELOPER_URL, CreditsMenu::COMPOSER_URL,
                                              CreditsMenu::COMPOSER2_URL}));
  EXPECT_EQ(screen(), credits) << "links leave the screen open";
  tap("DOWN");
  EXPECT_EQ(credits->keysControl->curWidget.get(), b[3]);
  tap("ENTER");
  run->frames(22);
  EXPECT_TRUE(screen<game::menu::MainMenu>());
}

TEST_F(CreditsAndEndTest, TheEndScreenShowsTheThanksWithoutCarriageReturns) {
  gametest::spill(dir / "assets/thanks.txt", "Thank you\r\nfor playing\r\n");
  // The relative path assets/thanks.txt has to lead to the file just written. The second call,
  // after the removal, also shows that the text is not kept from the first.
  gametest::fs::current_path(dir);
  EXPECT_EQ(EndMenu::thanksText(), "Thank you\nfor playing\n");
  gametest::fs::remove(dir / "assets/thanks.txt");
  EXPECT_EQ(EndMenu::thanksText(), "") << "missing: an empty text, logged";
}

TEST_F(CreditsAndEndTest, TheEndScreenLeadsToTheDevlogAndBackToANewBackdrop) {
  EndMenu* end = open(gx::make<EndMenu>());
  settle();
  std::vector<Button*> b = buttons(end);
  ASSERT_EQ(b.size(), 2u);
  EXPECT_EQ(b[0]->get_text(), "Main menu");
  EXPECT_EQ(b[0]->y, 152);
  EXPECT_EQ(b[1]->x, b[0]->x + 76 + 4);
  EXPECT_EQ(end->keysControl->curWidget.get(), b[1]) << "Devlog starts selected";
  tap("ENTER");
  EXPECT_EQ(opened, (std::vector<std::string>{EndMenu::DEVLOG_URL}));
  // Keeping this reference holds the old backdrop in memory, so a new one cannot reuse its address
  // and compare equal below.
  const auto backdrop = run->state<game::menu::MenuBackground>();
  clickOn(*b[0]);
  run->frames(24);
  EXPECT_NE(run->state<game::menu::MenuBackground>(), backdrop);
  EXPECT_TRUE(screen<game::menu::MainMenu>());
  // Reg::m must follow to the new backdrop and not keep pointing at the replaced one.
  EXPECT_EQ(Reg::m, run->state<game::menu::MenuBackground>().get());
}

}  // namespace
