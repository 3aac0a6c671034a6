#include <gtest/gtest.h>

#include <string>

#include "../MenuFixture.h"
#include "Golden.h"
#include "game/Translation.h"
#include "game/menu/UIText.h"
#include "game/menu/multi/CharacterSelector.h"
#include "game/menu/multi/MultiMenu.h"
#include "platform/Assets.h"
#include "platform/Stage.h"
#include "platform/TextField.h"

namespace {

using game::Translation;
using game::menu::multi::CharacterSelector;
using game::menu::multi::MultiMenu;

class CharacterSelectorTest : public gametest::MenuFixture {
 protected:
  void openLobby(std::int32_t lang) {
    platform::Assets::initialize();
    Translation::load();
    Translation::setLang(lang);
    open(gx::make<MultiMenu>());
    settle();
  }
  static CharacterSelector& slot(int i) { return *MultiMenu::selectors.at(i); }
};

// The join line names the keys as the keyboard and the binding panel show
// them, and each slot's line stays inside its slot, clear of the next, in
// every language.
TEST_F(CharacterSelectorTest, TheJoinLineNamesTheKeysAndStaysInsideItsSlot) {
  for (std::int32_t lang = 0; lang < Translation::NUM_LANGS; ++lang) {
    SCOPED_TRACE(lang);
    openLobby(lang);
    const std::string fourth = slot(3).notice->get_text();
    EXPECT_NE(fourth.find("NUM4 / NUM8 / NUM6"), std::string::npos) << fourth;
    for (int i = 0; i < 4; ++i) {
      SCOPED_TRACE(i);
      const game::menu::UIText& notice = *slot(i).notice;
      platform::TextField* field = notice.get_textField();
      ASSERT_TRUE(field);
      EXPECT_LE(field->get_numLines(), 4) << notice.get_text();
      // The field's two-pixel gutters stay free on both sides.
      EXPECT_LE(field->get_textWidth(), notice.get_width() - 4) << notice.get_text();
      // Two pixels of the slot's own on either side.
      EXPECT_GE(notice.x, slot(i).x + 2);
      EXPECT_LE(notice.x + notice.get_width(), slot(i).x + slot(i).get_width() - 2);
    }
  }
}

TEST_F(CharacterSelectorTest, TheRussianLobbyMatchesItsGoldenImage) {
  openLobby(Translation::RUSSIAN);
  gametest::expectGolden(run->stage().capture(), std::string(KESTRANE_SOURCE_DIR) +
                                                     "/tests/game/menu/golden/lobby_join_ru.png");
}

}  // namespace
