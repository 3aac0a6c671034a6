#include <gtest/gtest.h>

#include <ostream>

#include <cstdlib>
#include <string>

#include "MenuFixture.h"
#include "game/Reg.h"
#include "game/Translation.h"
#include "game/menu/LvlData.h"
#include "game/menu/LvlMenu.h"
#include "game/menu/MainMenu.h"
#include "platform/Assets.h"
#include "platform/BitmapData.h"
#include "platform/Stage.h"

namespace {

struct Shot {
  const char* name;
  bool selection;  // the level selection's second page, else the main menu
  std::int32_t lang;
};

void PrintTo(const Shot& c, std::ostream* os) {
  *os << c.name;
}

class MenuGoldenTest : public gametest::MenuFixture, public ::testing::WithParamInterface<Shot> {};

// The screens as the game shows them, pixel for pixel (expectGolden).
TEST_P(MenuGoldenTest, TheScreenMatchesItsGoldenImage) {
  const Shot& shot = GetParam();
  platform::Assets::initialize();
  game::Translation::load();
  game::Translation::setLang(shot.lang);
  if (shot.selection) {
    game::menu::LvlData::setTotal(20);
    game::Reg::lvlPage = 1;
    open(gx::make<game::menu::LvlMenu>());
  } else {
    open(gx::make<game::menu::MainMenu>());
  }
  run->frames(30);
  expectGolden(shot.name);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, MenuGoldenTest,
    ::testing::Values(Shot{"main_menu_en", false, game::Translation::ENGLISH},
                      Shot{"main_menu_ru", false, game::Translation::RUSSIAN},
                      Shot{"level_selection_en", true, game::Translation::ENGLISH},
                      Shot{"level_selection_ru", true, game::Translation::RUSSIAN}),
    [](const ::testing::TestParamInfo<Shot>& info) { return std::string(info.param.name); });

}  // namespace
