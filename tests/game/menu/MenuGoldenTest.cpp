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

// The screens as the game shows them, pixel for pixel. After a deliberate
// change of the menus, the fonts or the pictures, run the game tests once
// with KESTRANE_UPDATE_GOLDEN=1 to write the pictures anew and look at them.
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
  gx::Ref<platform::BitmapData> got = run->stage().capture();
  ASSERT_TRUE(got);
  const std::string golden =
      std::string(KESTRANE_SOURCE_DIR) + "/tests/game/menu/golden/" + shot.name + ".png";
  if (std::getenv("KESTRANE_UPDATE_GOLDEN")) got->savePNG(golden);
  gx::Ref<platform::BitmapData> want = platform::BitmapData::fromFile(golden);
  ASSERT_EQ(got->width(), want->width());
  ASSERT_EQ(got->height(), want->height());
  int differing = 0;
  for (int y = 0; y < want->height(); ++y)
    for (int x = 0; x < want->width(); ++x)
      if (got->getPixel32(x, y) != want->getPixel32(x, y)) ++differing;
  EXPECT_EQ(differing, 0) << "compare " << golden;
}

INSTANTIATE_TEST_SUITE_P(
    Screens, MenuGoldenTest,
    ::testing::Values(Shot{"main_menu_en", false, game::Translation::ENGLISH},
                      Shot{"main_menu_ru", false, game::Translation::RUSSIAN},
                      Shot{"level_selection_en", true, game::Translation::ENGLISH},
                      Shot{"level_selection_ru", true, game::Translation::RUSSIAN}),
    [](const ::testing::TestParamInfo<Shot>& info) { return std::string(info.param.name); });

}  // namespace
