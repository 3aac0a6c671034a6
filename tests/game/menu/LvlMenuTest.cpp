/*
 * Drives the level selection on a headless game and checks its icons, its paging and the ways out
 * of it. A test first sets the progress or Reg::lvlPage, because the screen takes both over when
 * it opens, then opens it and sends clicks and keys. Results are read from the screen's members,
 * the camera scroll and Reg. A frame counts as 16 ms, so the frame counts on either side of a
 * check bracket the length of a tween.
 */
#include <gtest/gtest.h>

#include "MenuFixture.h"
#include "game/ComicState.h"
#include "game/PlayState.h"
#include "game/Reg.h"
#include "game/menu/DeathChallengeLabel.h"
#include "game/menu/Gem.h"
#include "game/menu/LvlData.h"
#include "game/menu/LvlGfx.h"
#include "game/menu/LvlMenu.h"
#include "game/menu/MainMenu.h"
#include "game/menu/multi/MultiMenu.h"
#include "game/util/SaveFields.h"
#include "gx/GxCamera.h"
#include "gx/GxGWorld.h"
#include "gx/animation/GxAnimationController.h"
#include "gx/util/GxSave.h"

namespace {

using game::Reg;
using game::menu::Button;
using game::menu::LvlGfx;
using game::menu::LvlMenu;
namespace GxG = gx::GxG;

class LvlMenuTest : public gametest::MenuFixture {
 protected:
  // A negative total leaves the progress untouched. The default selection is made before the body
  // runs, so the total is set after the screen object exists but before it opens.
  LvlMenu* show(std::int32_t total = -1, gx::Ref<LvlMenu> selection = gx::make<LvlMenu>()) {
    if (total >= 0) game::menu::LvlData::setTotal(total);
    LvlMenu* s = open(selection);
    settle();
    return s;
  }
  // The icons come back in member order, which the tests use as level order: index 0 is level 1
  // and index 79 is level 80.
  std::vector<LvlGfx*> icons(LvlMenu* s) const {
    std::vector<LvlGfx*> all;
    for (const auto& m : s->members)
      if (auto* icon = dynamic_cast<LvlGfx*>(m.get())) all.push_back(icon);
    return all;
  }
  static std::string gem(const LvlGfx* icon) { return icon->completedGem->animation->get_name(); }
  double scrollY() const { return GxG::camera->scroll->y; }
};

TEST_F(LvlMenuTest, WithoutProgressOnlyTheFirstLevelIsOpen) {
  LvlMenu* s = show();
  std::vector<LvlGfx*> all = icons(s);
  ASSERT_EQ(all.size(), 80u);
  EXPECT_TRUE(all[0]->btn->get_enabled());
  EXPECT_TRUE(all[0]->completedGem->visible);
  EXPECT_EQ(gem(all[0]), "empty");
  for (std::size_t i = 1; i < all.size(); ++i) {
    EXPECT_FALSE(all[i]->btn->get_enabled()) << i + 1;
    EXPECT_FALSE(all[i]->completedGem->visible) << i + 1;
  }
  // Keys reach level 1, BACK and the arrows only; "->" starts selected.
  ASSERT_EQ(s->keysControl->widgets.size(), 4u);
  EXPECT_EQ(s->keysControl->widgets[0], all[0]->btn);
  EXPECT_EQ(s->keysControl->curWidget, s->next);
  // Six alternating taps, LEFT first, are enough to bring the selection from "->" to level 1.
  for (int i = 0; i < 6; ++i) tap(i % 2 ? "UP" : "LEFT");
  EXPECT_EQ(s->keysControl->curWidget, all[0]->btn);
}

TEST_F(LvlMenuTest, GemsAndSkinsFollowTheTotal) {
  LvlMenu* s = show(10);
  std::vector<LvlGfx*> all = icons(s);
  // With a total of 10, indexes 0 to 9 are completed, index 10 (level 11) is open with an empty
  // gem, and index 11 is still locked.
  for (int i = 0; i < 10; ++i) EXPECT_EQ(gem(all[i]), "fullgreen") << i + 1;
  EXPECT_TRUE(all[10]->btn->get_enabled());
  EXPECT_EQ(gem(all[10]), "empty");
  EXPECT_FALSE(all[11]->btn->get_enabled());
  // Four pages of 16 make 64, so the gold style begins with level 65, the first icon of the fifth
  // page.
  for (LvlGfx* icon : all)
    EXPECT_EQ(icon->btn->style,
              icon->data->idx > 64 ? Button::STYLE_VERY_SMALL_GOLD : Button::STYLE_VERY_SMALL)
        << icon->data->idx;
  EXPECT_EQ(all[64]->btn->label->get_text(), "65");
}

TEST_F(LvlMenuTest, IconsLieSixteenToAPageInRowsOfEight) {
  LvlMenu* s = show(80);
  std::vector<LvlGfx*> all = icons(s);
  for (std::size_t i = 0; i < all.size(); ++i) {
    const int page = static_cast<int>(i) / 16, inPage = static_cast<int>(i) % 16;
    SCOPED_TRACE(i + 1);
    // Index 25, for example, is place 9 of page 1: y is 48 + 180 = 228 and x is 18 + 36 * 1 = 54.
    EXPECT_EQ(all[i]->y, (inPage < 8 ? 6 : 48) + 180 * page);
    EXPECT_EQ(all[i]->x, 18 + 36 * (inPage % 8));
    EXPECT_EQ(all[i]->btn->y, all[i]->y + 10);
    EXPECT_EQ(all[i]->get_height(), 34);
  }
  EXPECT_EQ(s->back->x, 122);
  EXPECT_EQ(s->back->y, 152);
  EXPECT_EQ(s->prev->x, 4);
  EXPECT_EQ(s->next->x, 284);
  EXPECT_EQ(s->next->y, 152);
  EXPECT_EQ(s->maxScrollY, 720);
  game::menu::DeathChallengeLabel* heading = nullptr;
  for (const auto& m : s->members)
    if (auto* h = dynamic_cast<game::menu::DeathChallengeLabel*>(m.get())) heading = h;
  ASSERT_TRUE(heading);
  // The last page spans 720 to 900, and the heading must lie wholly inside it.
  EXPECT_GT(heading->y, 720);
  EXPECT_LT(heading->y + heading->get_height(), 900);
  run->frame();
  EXPECT_EQ(heading->alpha, 0.8) << "never drawn above 80 %";
}

TEST_F(LvlMenuTest, PagesWrapBothWaysAndTheNewPageIsSaved) {
  Reg::lvlPage = 4;
  LvlMenu* s = show();
  EXPECT_EQ(scrollY(), 720);
  clickOn(*s->next);
  EXPECT_EQ(Reg::lvlPage, 0);
  // 19 frames are 0.304 s, so the scroll is still under way; two more make 0.336 s and pass its
  // end.
  run->frames(19);
  EXPECT_GT(scrollY(), 0);
  run->frames(2);
  EXPECT_EQ(scrollY(), 0) << "0.33 s to the first page";
  ASSERT_TRUE(Reg::bindSave());
  EXPECT_EQ(game::util::SaveFields::readNumber("opt_lvlPage").value_or(-1), 0) << "saved at once";

  clickOn(*s->prev);
  EXPECT_EQ(Reg::lvlPage, 4);
  // Here 14 frames are 0.224 s and 16 are 0.256 s, on either side of the shorter scroll.
  run->frames(14);
  EXPECT_LT(scrollY(), 720);
  run->frames(2);
  EXPECT_EQ(scrollY(), 720) << "0.25 s to the last page";

  // A second press while the page scrolls does nothing.
  clickOn(*s->prev);
  // This click ends three frames after the first, well inside the scroll, so the page goes from 4
  // to 3 and not to 2.
  clickOn(*s->prev);
  run->frames(20);
  EXPECT_EQ(scrollY(), 540);
  EXPECT_EQ(Reg::lvlPage, 3);
}

TEST_F(LvlMenuTest, TheSinglePlayerSelectionForgetsJoinedPlayers) {
  using game::menu::multi::MultiMenu;
  MultiMenu::setups.push_back(gx::make<game::menu::multi::PlayerSetup>(nullptr, ""));
  // Neither screen is opened, so the joined players are kept or dropped as the selection is made.
  gx::make<LvlMenu>(true);
  EXPECT_EQ(MultiMenu::setups.size(), 1u);
  gx::make<LvlMenu>();
  EXPECT_TRUE(MultiMenu::setups.empty());
}

TEST_F(LvlMenuTest, BackReturnsToTheMainMenuWithTheScrollReset) {
  Reg::lvlPage = 2;
  LvlMenu* s = show();
  clickOn(*s->back);
  run->frames(22);
  EXPECT_TRUE(screen<game::menu::MainMenu>());
  EXPECT_EQ(scrollY(), 0);
}

TEST_F(LvlMenuTest, ALaterLevelLeavesUpwardWithTheControlsRidingAlong) {
  LvlMenu* s = show(10);
  LvlGfx* seventh = icons(s).at(6);
  // Sounds stay playing under the still mixer, so the test compares counts before and after the
  // click.
  const int rushes = plays("air_rush");
  clickOn(*seventh->btn);
  EXPECT_EQ(Reg::curLvl, seventh->data);
  EXPECT_EQ(Reg::chosenStartLvlIdx, 7);
  EXPECT_EQ(plays("air_rush") - rushes, 1);
  // A scroll factor of 1 ties the controls to the world, so they move off with the page when the
  // camera leaves.
  EXPECT_EQ(s->back->scrollFactor->y, 1);
  EXPECT_EQ(s->cursor->scrollFactor->y, 1);
  EXPECT_FALSE(s->back->active);
  bool played = false;
  // Polls for at most 40 frames (0.64 s) and stops as soon as the play state is there.
  for (int i = 0; i < 40 && !played; ++i) {
    run->frame();
    played = static_cast<bool>(run->state<game::PlayState>());
  }
  EXPECT_TRUE(played);
}

TEST_F(LvlMenuTest, TheFirstLevelStartsWithTheWhiteFadeAndNoTransition) {
  LvlMenu* s = show();
  clickOn(*icons(s).at(0)->btn);
  EXPECT_EQ(plays("air_rush"), 0);
  EXPECT_EQ(s->back->scrollFactor->y, 0);
  run->frames(70);
  // The first level of a single player begins with the intro comic.
  auto comic = run->state<game::ComicState>();
  ASSERT_TRUE(comic);
  EXPECT_EQ(comic->context, game::ComicState::INTRO);
  EXPECT_EQ(Reg::curLvl->idx, 1);
}

TEST_F(LvlMenuTest, BackFromALevelShowsTheSavedPageAtOnceWhileTheCameraComesIn) {
  Reg::lvlPage = 1;
  LvlMenu* s = open(gx::make<LvlMenu>(false, false, true));
  EXPECT_EQ(s->alpha, 1);
  EXPECT_EQ(s->back->scrollFactor->y, 1);
  // On page 1 the camera will rest at 180. A button that scrolls needs y = 332 to appear at 152,
  // and once its factor is back to 0 it needs 152 itself, so it does not jump.
  EXPECT_EQ(s->back->y, 152 + 180);
  run->frames(40);
  EXPECT_EQ(scrollY(), 180);
  EXPECT_EQ(s->back->scrollFactor->y, 0);
  EXPECT_EQ(s->back->y, 152);
}

}  // namespace
