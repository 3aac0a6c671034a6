/*
 * Offers the ways out of the paused lobby: to the main menu, to the controls pages or back to the
 * slots. The lobby is this menu's parent state. onBack and onOptions keep a reference to it, close
 * this menu and then act on the lobby, while onResume simply hands control back.
 */
#include "game/menu/multi/MultiMenuSubMenu.h"

#include <string>

#include "game/Translation.h"
#include "game/menu/UI.h"
#include "game/menu/UIButton.h"
#include "game/menu/multi/ControlsMenu.h"
#include "runtime/ClassBuilder.h"

namespace game::menu::multi {

namespace {

std::string text(const std::string& key) {
  return Translation::get(key).value_or("");
}

}  // namespace

void MultiMenuSubMenu::create() {
  Menu::create();
  const auto fadeTo = [this](void (MultiMenuSubMenu::*handler)()) {
    return afterFade([this, handler](gx::tweens::GxTween*) { (this->*handler)(); });
  };
  back = gx::make<UIButton>(0, 32, text("MAIN_MENU"), fadeTo(&MultiMenuSubMenu::onBack));
  add(back);
  resume = gx::make<UIButton>(0, 32, text("RESUME"), fadeTo(&MultiMenuSubMenu::onResume));
  add(resume);
  // Placed under the other two: with buttons 20 high and a margin of 4, y is 32 + 20 + 4 = 56.
  options = gx::make<UIButton>(0, resume->y + resume->get_height() + UI::MARGIN, text("CONTROLS"),
                               fadeTo(&MultiMenuSubMenu::onOptions));
  add(options);
  UI::centerWidgets({back.get(), resume.get()}, UI::MARGIN);
  UI::centerWidget(options.get());
  for (Button* b : {back.get(), resume.get(), options.get()}) keysControl->addWidget(b);
  addCursor();
  initAlpha();
}

void MultiMenuSubMenu::onBack() {
  // Taken first, since it is used after this menu has closed.
  gx::Ref<gx::GxState> lobby = _parentState;
  close();
  // The lobby's own close asks its backdrop for the main menu.
  if (auto* sub = dynamic_cast<gx::GxSubState*>(lobby.get())) sub->close();
}

void MultiMenuSubMenu::onResume() {
  resumeParent();
}

void MultiMenuSubMenu::onOptions() {
  gx::Ref<gx::GxState> lobby = _parentState;
  close();
  if (!lobby) return;
  // ControlsMenu scrolls the global camera, so the lobby must not be drawn or updated beneath it.
  // It stays open all the same, because the pages take their pads from its slots.
  lobby->persistentDraw = false;
  lobby->persistentUpdate = false;
  lobby->openSubState(gx::make<ControlsMenu>());
}

void MultiMenuSubMenu::registerClass() {
  gx::ClassBuilder<MultiMenuSubMenu>("menu.multi.MultiMenuSubMenu")
      .extends<Menu>()
      .constructor<std::uint32_t>({0})
      .field("back", &MultiMenuSubMenu::back)
      .field("resume", &MultiMenuSubMenu::resume)
      .field("options", &MultiMenuSubMenu::options)
      .method("onBack", &MultiMenuSubMenu::onBack)
      .method("onResume", &MultiMenuSubMenu::onResume)
      .method("onOptions", &MultiMenuSubMenu::onOptions);
}

}  // namespace game::menu::multi
