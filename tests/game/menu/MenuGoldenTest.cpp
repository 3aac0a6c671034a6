#include <gtest/gtest.h>

#include <ostream>

#include <cstdlib>
#include <string>

#include "Golden.h"
#include "MenuFixture.h"
#include "game/Reg.h"
#include "game/Translation.h"
#include "game/menu/LvlData.h"
#include "game/menu/LvlMenu.h"
#include "game/menu/MainMenu.h"
#include "game/menu/OptionsMenu.h"
#include "platform/Assets.h"
#include "platform/BitmapData.h"
#include "platform/Stage.h"

namespace {

enum class Screen { MAIN_MENU, SELECTION, OPTIONS };

struct Shot {
  const char* name;
  // The level selection's second page; the options' first page.
  Screen screen;
  std::int32_t lang;
};

void PrintTo(const Shot& c, std::ostream* os) {
  *os << c.name;
}

class MenuGoldenTest : public gametest::MenuFixture, public ::testing::WithParamInterface<Shot> {};

// The screens as the game shows them, pixel for pixel. After a deliberate
// change of the menus, the fonts or the pictures, run the game tests once
// with KESTRANE_UPDATE_GOLDEN=1 to write the pictures anew and look at them.
TEST_P(MenuGoldenTest, TheScreenMatchesItsGoldenImage) {
  const Shot& shot = GetParam();
  platform::Assets::initialize();
  game::Translation::load();
  game::Translation::setLang(shot.lang);
  if (shot.screen == Screen::SELECTION) {
    game::menu::LvlData::setTotal(20);
    game::Reg::lvlPage = 1;
    open(gx::make<game::menu::LvlMenu>());
  } else if (shot.screen == Screen::OPTIONS) {
    game::Reg::langIdx = shot.lang;
    game::Reg::musicVolume = 0.7;
    open(gx::make<game::menu::OptionsMenu>());
  } else {
    open(gx::make<game::menu::MainMenu>());
  }
  run->frames(30);
  gametest::expectGolden(
      run->stage().capture(),
      std::string(KESTRANE_SOURCE_DIR) + "/tests/game/menu/golden/" + shot.name + ".png");
}

INSTANTIATE_TEST_SUITE_P(
    Screens, MenuGoldenTest,
    ::testing::Values(Shot{"main_menu_en", Screen::MAIN_MENU, game::Translation::ENGLISH},
                      Shot{"main_menu_ru", Screen::MAIN_MENU, game::Translation::RUSSIAN},
                      Shot{"level_selection_en", Screen::SELECTION, game::Translation::ENGLISH},
                      Shot{"level_selection_ru", Screen::SELECTION, game::Translation::RUSSIAN},
                      Shot{"options_en", Screen::OPTIONS, game::Translation::ENGLISH},
                      Shot{"options_ru", Screen::OPTIONS, game::Translation::RUSSIAN}),
    [](const ::testing::TestParamInfo<Shot>& info) { return std::string(info.param.name); });

}  // namespace
