/*
 * Extends the single-player binding panel with a title and rearranges its bottom row around the
 * Back button shared by the pages.
 */
#include "game/menu/multi/KeybindUI.h"

#include <vector>

#include "game/menu/UI.h"
#include "game/menu/multi/ControlsMenu.h"
#include "runtime/ClassBuilder.h"

namespace game::menu::multi {

namespace {
constexpr double SCREEN_HEIGHT = 180;
}

void KeybindUI::construct(const std::string& titleText, const gx::Ref<util::GamePad>& pad) {
  yOffset = -21;
  menu::KeybindUI::construct(pad);
  title = gx::make<UIText>(0, 0, 0, titleText);
  add(title);
  // The offset of -21 cancels the 21 at which ControlsMenu places the first panel, so the lower
  // edges of Reset and Back line up.
  btnReset->set_y(SCREEN_HEIGHT - btnReset->get_height() - UI::MARGIN + yOffset);
  title->set_y(SCREEN_HEIGHT - title->get_height() - 2 * UI::MARGIN + yOffset);
  std::vector<Widget*> row;
  // Back is centred anew with each panel's row; without it the row is only Reset and the title.
  if (ControlsMenu::back) row.push_back(ControlsMenu::back.get());
  row.push_back(btnReset.get());
  row.push_back(title.get());
  UI::centerWidgets(row, 0);
}

void KeybindUI::registerClass() {
  gx::ClassBuilder<KeybindUI>("menu.multi.KeybindUI")
      .extends<menu::KeybindUI>()
      .constructor<std::string, gx::Ref<util::GamePad>>({std::string(), nullptr})
      .field("title", &KeybindUI::title)
      .field("yOffset", &KeybindUI::yOffset);
}

}  // namespace game::menu::multi
