/*
 * Checks layout, transparency, skin choice, language and button states of the menu widgets by
 * building them directly and reading their fields. Expected positions follow from a screen 320
 * wide. The current language and the level list are global state, so a case that depends on them
 * sets them before building its widgets. The skin limits are checked as plain functions of a
 * width, then through a real button with a measured caption.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <string>
#include <vector>

#include "MenuFixture.h"
#include "game/Reg.h"
#include "game/Translation.h"
#include "game/menu/ButtonAutoSize.h"
#include "game/menu/KeysControl.h"
#include "game/menu/LvlData.h"
#include "game/menu/LvlGfx.h"
#include "game/menu/UI.h"
#include "game/menu/UIButton.h"
#include "game/menu/UIText.h"
#include "game/menu/WidgetText.h"
#include "gx/group/GxGroup.h"

namespace {

using game::menu::Button;
using game::menu::ButtonAutoSize;
using game::menu::UI;
using game::menu::UIButton;
using game::menu::Widget;

class WidgetsTest : public gametest::MenuFixture {};

TEST_F(WidgetsTest, CenterWidgetsLaysOutOneCentredRow) {
  auto small = gx::make<Button>(Button::STYLE_SMALL);    // 76 wide
  auto medium = gx::make<Button>(Button::STYLE_MEDIUM);  // 102 wide
  // Spacing goes between widgets, so the 30 has no effect on a lone one: (320 - 76) / 2 = 122.
  UI::centerWidgets({small.get()}, 30);
  EXPECT_EQ(small->x, 122);
  // The row is 76 + 4 + 102 = 182 wide, so it starts at (320 - 182) / 2 = 69 and the second widget
  // at 69 + 76 + 4 = 149.
  UI::centerWidgets({small.get(), medium.get()}, 4);
  EXPECT_EQ(small->x, 69);
  EXPECT_EQ(medium->x, 149);
  UI::centerWidgets({small.get(), medium.get()});
  EXPECT_EQ(medium->x, small->x + 76) << "no spacing packs them edge to edge";
  small->set_y(40);
  // An empty row has to be accepted. The single-widget call after it sets x and must leave y at
  // 40.
  UI::centerWidgets({}, 4);
  UI::centerWidget(small.get());
  EXPECT_EQ(small->x, 122);
  EXPECT_EQ(small->y, 40);
  // An oversized widget is still centred, so it overhangs on the left too and x goes negative
  // instead of stopping at 0.
  auto wide = gx::make<game::menu::UIText>(0, 0, 0, std::string(80, 'W'));
  UI::centerWidget(wide.get());
  EXPECT_LT(wide->x, 0) << "wider than the screen";
}

TEST_F(WidgetsTest, SetAllAlphaReachesSpritesAndWidgetsButNotPlainObjects) {
  game::menu::LvlData::buildList();
  auto group = gx::make<gx::group::GxGroup>();
  auto button = gx::make<Button>(Button::STYLE_SMALL);
  auto text = gx::make<game::menu::UIText>(0, 0, 0, "x");
  auto icon = gx::make<game::menu::LvlGfx>(game::Reg::lvls.at(0));
  auto nav = gx::make<game::menu::KeysControl>();
  group->add(button);
  group->add(text);
  group->add(icon);
  group->add(nav);
  // 0.25 is exact in binary, so plain equality works below. The icon has to hand its alpha on to
  // its button and gem, while nav is there to show that a member which is no sprite does not upset
  // the walk through the group.
  UI::setAllAlpha(group.get(), 0.25);
  EXPECT_EQ(button->alpha, 0.25);
  EXPECT_EQ(text->alpha, 0.25);
  EXPECT_EQ(icon->alpha, 0.25);
  EXPECT_EQ(icon->btn->alpha, 0.25);
  EXPECT_EQ(icon->completedGem->alpha, 0.25);
  EXPECT_TRUE(nav->exists);
}

// One caption width with the style expected from UIButton and from ButtonAutoSize.
struct Skin {
  const char* name;
  double width;
  std::int32_t uiButton;
  std::int32_t autoSize;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in Skin's namespace; without
// it a failure would print the raw bytes of the struct.
void PrintTo(const Skin& c, std::ostream* os) {
  *os << c.name;
}

class SkinTest : public ::testing::TestWithParam<Skin> {};

// Both pick the skin from the caption's width, each by its own limits.
TEST_P(SkinTest, TheCaptionWidthPicksTheSkin) {
  EXPECT_EQ(UIButton::styleFor(GetParam().width), GetParam().uiButton);
  EXPECT_EQ(ButtonAutoSize::styleFor(GetParam().width), GetParam().autoSize);
}

// The widths sit on both sides of each change of style. UIButton changes at 63, 87, 111 and 149;
// ButtonAutoSize at 61, 109 and 147, and goes from small straight to big. A caption 62 wide is
// therefore small for the first and big for the second. The names become part of the test names,
// so they must be unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Limits, SkinTest,
    ::testing::Values(Skin{"w0", 0, Button::STYLE_SMALL, Button::STYLE_SMALL},
                      Skin{"w60", 60, Button::STYLE_SMALL, Button::STYLE_SMALL},
                      Skin{"w61", 61, Button::STYLE_SMALL, Button::STYLE_BIG},
                      Skin{"w62", 62, Button::STYLE_SMALL, Button::STYLE_BIG},
                      Skin{"w63", 63, Button::STYLE_MEDIUM, Button::STYLE_BIG},
                      Skin{"w86", 86, Button::STYLE_MEDIUM, Button::STYLE_BIG},
                      Skin{"w87", 87, Button::STYLE_BIG, Button::STYLE_BIG},
                      Skin{"w108", 108, Button::STYLE_BIG, Button::STYLE_BIG},
                      Skin{"w109", 109, Button::STYLE_BIG, Button::STYLE_HUGE},
                      Skin{"w110", 110, Button::STYLE_BIG, Button::STYLE_HUGE},
                      Skin{"w111", 111, Button::STYLE_HUGE, Button::STYLE_HUGE},
                      Skin{"w146", 146, Button::STYLE_HUGE, Button::STYLE_HUGE},
                      Skin{"w147", 147, Button::STYLE_HUGE, Button::STYLE_MEGA},
                      Skin{"w148", 148, Button::STYLE_HUGE, Button::STYLE_MEGA},
                      Skin{"w149", 149, Button::STYLE_MEGA, Button::STYLE_MEGA},
                      Skin{"w400", 400, Button::STYLE_MEGA, Button::STYLE_MEGA}),
    [](const ::testing::TestParamInfo<Skin>& info) { return std::string(info.param.name); });

TEST_F(WidgetsTest, ARealCaptionGetsTheSkinOfItsMeasuredWidth) {
  // The numbers are widths of the finished button, not of the caption: a short caption still gets
  // the full 76 of the small skin.
  const std::vector<std::pair<std::string, double>> skins = {
      {"PLAY", 76}, {std::string(14, 'M'), 102}, {std::string(40, 'M'), 192}};
  for (const auto& [caption, width] : skins) {
    const double measured = UIButton::captionWidth(caption);
    auto b = gx::make<UIButton>(0, 0, caption);
    EXPECT_EQ(b->style, UIButton::styleFor(measured)) << caption;
    EXPECT_EQ(b->get_width(), width) << caption << " measures " << measured;
    EXPECT_EQ(b->label->get_fieldWidth(), width) << "the caption is centred over the skin";
  }
}

TEST_F(WidgetsTest, RussianTextsUseHardpixelAtSizeTen) {
  auto hardpixel = gx::make<gx::text::GxText>();
  // The font goes through a text object so that both sides of the comparisons come from
  // get_font().
  hardpixel->set_font(game::menu::WidgetText::RUSSIAN_FONT);
  auto english = gx::make<game::menu::WidgetText>(0, 0, 0, "x");
  EXPECT_EQ(english->get_size(), 8);
  EXPECT_NE(english->get_font(), hardpixel->get_font());
  game::Translation::curLang = game::Translation::RUSSIAN;
  // The requested size 16 is overridden: a Russian text comes out at 10 whatever was asked for.
  auto russian = gx::make<game::menu::WidgetText>(0, 0, 0, "x", 16);
  EXPECT_EQ(russian->get_size(), 10);
  EXPECT_EQ(russian->get_font(), hardpixel->get_font());
  auto button = gx::make<Button>(Button::STYLE_SMALL, 0, 0, "x");
  EXPECT_EQ(button->label->get_size(), 10);
  EXPECT_EQ(button->labelOffsets[0]->y, 3);
  // Switching back before the last checks shows that existing texts do not follow the language,
  // and keeps the global from staying Russian.
  game::Translation::curLang = game::Translation::ENGLISH;
  EXPECT_EQ(english->get_size(), 8) << "a text keeps the language it was built in";
  EXPECT_EQ(russian->get_size(), 10);
}

TEST_F(WidgetsTest, ADisabledButtonIsGreyInactiveAndStillDrawn) {
  auto b = gx::make<Button>(Button::STYLE_SMALL, 10, 10, "x");
  b->set_enabled(false);
  EXPECT_FALSE(b->get_enabled());
  EXPECT_FALSE(b->active);
  EXPECT_TRUE(b->visible);
  EXPECT_EQ(static_cast<std::uint32_t>(b->color), 0x999999u);
  // Enabling must undo both effects, the inactivity and the grey tint; white is the tint that
  // leaves the graphic unchanged.
  b->set_enabled(true);
  EXPECT_TRUE(b->active);
  EXPECT_EQ(static_cast<std::uint32_t>(b->color), 0xFFFFFFu);
}

TEST_F(WidgetsTest, AnAutoSizeButtonStartsPressedUntilItsFirstUpdate) {
  auto b = gx::make<ButtonAutoSize>(100, 100, "The Floating Isles");
  EXPECT_EQ(b->status, Button::PRESSED);
  for (const auto& offset : b->labelOffsets) EXPECT_EQ(offset->y, 5);
  // The pointer is moved well away from the button at (100, 100), so the update finds nothing
  // hovering and settles on NORMAL. The button was not added to a state here, hence the update by
  // hand.
  run->moveMouse(5, 5);
  run->frame();
  b->update();
  EXPECT_EQ(b->status, Button::NORMAL);
}

TEST_F(WidgetsTest, ANamedLevelIconShowsTheTranslatedNameAndCannotBeClicked) {
  game::Translation::load();
  game::menu::LvlData::buildList();
  // The callback would fail the test if it ran; the check on onUp below shows that the icon does
  // not even pass it to its button.
  auto icon = gx::make<game::menu::LvlGfx>(game::Reg::lvls.at(2), false, [] { FAIL(); });
  EXPECT_TRUE(dynamic_cast<ButtonAutoSize*>(icon->btn.get()));
  EXPECT_EQ(icon->btn->label->get_text(), "I Believe I Forgot My Sword");
  EXPECT_FALSE(icon->btn->onUp->callback);
  // Moving the icon must carry its parts along: the gem stays level with it and the button sits 10
  // lower, 50 + 10 = 60.
  icon->set_x(40);
  icon->set_y(50);
  EXPECT_EQ(icon->completedGem->y, 50);
  EXPECT_EQ(icon->btn->y, 60);
  EXPECT_EQ(icon->completedGem->x, 40 + icon->get_width() / 2 - 4.5 + 1);
}
}  // namespace
