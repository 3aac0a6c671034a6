/*
 * Shows a fixed list of touch gestures with a single working button that returns to the main menu.
 */
#include "game/menu/TouchControlsMenu.h"

#include "game/Reg.h"
#include "game/menu/Button.h"
#include "game/menu/KeysControl.h"
#include "game/menu/MainMenu.h"
#include "game/menu/UI.h"
#include "game/menu/UIText.h"
#include "runtime/ClassBuilder.h"

namespace game::menu {

void TouchControlsMenu::create() {
  Menu::create();
  struct Row {
    const char* caption;
    const char* help;
  };
  const Row rows[] = {{"Stop: ", "press and hold the left half of the screen"},
                      {"Jump: ", "tap the right half of the screen"},
                      {"Restart: ", "swipe down"}};
  double y = UI::MARGIN;
  for (const Row& row : rows) {
    auto caption = gx::make<Button>(Button::STYLE_SMALL, UI::MARGIN, y, row.caption);
    add(caption);
    // Updated once while inactive: it keeps its idle look and never reacts.
    caption->active = false;
    caption->update();
    // Placed from the finished caption, whose width decides where the help text begins.
    add(gx::make<UIText>(caption->x + caption->get_width(), caption->y + UI::MARGIN, 0, row.help));
    // Each row starts a margin below the one before: with captions 20 high and a margin of 10, the
    // rows stand at 10, 40 and 70.
    y = caption->y + caption->get_height() + UI::MARGIN;
  }
  auto back = gx::make<Button>(Button::STYLE_SMALL, 0, 0, "Back",
                               afterFade([this](gx::tweens::GxTween*) { onBack(); }));
  add(back);
  UI::centerWidget(back.get());
  back->set_y(Reg::height - back->get_height() - UI::MARGIN);
  // Only this button joins the key selection, since the captions above are mere labels.
  keysControl->addWidget(back.get());
  addCursor();
  initAlpha();
}

// Called through afterFade, so the menu is replaced once the fade is over.
void TouchControlsMenu::onBack() {
  replaceWith(gx::make<MainMenu>());
}

void TouchControlsMenu::registerClass() {
  gx::ClassBuilder<TouchControlsMenu>("menu.TouchControlsMenu")
      .extends<Menu>()
      .constructor<std::uint32_t>({0})
      .method("onBack", &TouchControlsMenu::onBack);
}

}  // namespace game::menu
