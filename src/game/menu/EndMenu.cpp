/*
 * Builds the closing screen from a text asset and two buttons in a bottom row. create() adds the
 * text, places the buttons, registers them with keysControl, and then adds the cursor and calls
 * initAlpha(). The main menu button acts through afterFade(), while the devlog button opens its
 * page directly and leaves this screen open.
 */
#include "game/menu/EndMenu.h"

#include <algorithm>

#include "game/Reg.h"
#include "game/menu/Button.h"
#include "game/menu/KeysControl.h"
#include "game/menu/MenuBackground.h"
#include "game/menu/UI.h"
#include "game/menu/UIText.h"
#include "gx/GxG.h"
#include "gx/GxGGame.h"
#include "platform/Assets.h"
#include "platform/Lib.h"
#include "runtime/ClassBuilder.h"

namespace game::menu {

namespace GxG = gx::GxG;

std::string EndMenu::thanksText() {
  std::optional<std::string> text = platform::Assets::getText(THANKS);
  if (!text) {
    platform::Lib::trace("The end screen's text " + THANKS + " is missing; it stays empty");
    return "";
  }
  // Turns Windows line ends into plain ones: "a\r\nb" becomes "a\nb".
  text->erase(std::remove(text->begin(), text->end(), '\r'), text->end());
  return *text;
}

void EndMenu::create() {
  Menu::create();
  add(gx::make<UIText>(UI::MARGIN, 28, 2 * (Reg::width / 2 - UI::MARGIN), thanksText()));
  auto toMenu = gx::make<Button>(Button::STYLE_SMALL, 0, 0, "Main menu",
                                 afterFade([this](gx::tweens::GxTween*) { onToMenu(); }));
  add(toMenu);
  // Must come before the devlog button is made, which copies this y to share the row.
  toMenu->set_y(Reg::height - toMenu->get_height() - UI::MARGIN);
  auto devlog = gx::make<Button>(Button::STYLE_SMALL, 0, toMenu->y, "Devlog",
                                 gx::delegate([this] { onToDevlog(); }));
  add(devlog);
  UI::centerWidgets({toMenu.get(), devlog.get()}, UI::MARGIN);
  keysControl->addWidget(toMenu.get());
  keysControl->addWidget(devlog.get());
  addCursor();
  initAlpha();
}

// Closes this menu first, then switches the whole state to a new MenuBackground.
void EndMenu::onToMenu() {
  close();
  GxG::switchState(gx::make<MenuBackground>(nullptr));
}

void EndMenu::onToDevlog() {
  GxG::openURL(DEVLOG_URL, "_blank");
}

void EndMenu::registerClass() {
  gx::ClassBuilder<EndMenu>("menu.EndMenu")
      .extends<Menu>()
      .constructor<std::uint32_t>({0})
      .method("onToMenu", &EndMenu::onToMenu)
      .method("onToDevlog", &EndMenu::onToDevlog);
}

}  // namespace game::menu
