/*
 * Lays out the credits rows and a BACK button, and counts mouse presses in the top left corner.
 * create() places the rows downwards from yOffset, hands the four buttons to keysControl and ends
 * with the cursor and initAlpha(). While the menu runs, update() keeps cheatCounter and
 * cheatTimer, and a full count calls unlockAll(), which takes the new total from the length of
 * Reg::lvls. The link buttons open a page and leave the menu up, while BACK replaces it with a
 * MainMenu.
 */
#include "game/menu/CreditsMenu.h"

#include "game/Reg.h"
#include "game/Translation.h"
#include "game/menu/Button.h"
#include "game/menu/KeysControl.h"
#include "game/menu/LvlData.h"
#include "game/menu/MainMenu.h"
#include "game/menu/UI.h"
#include "game/menu/UIButton.h"
#include "game/menu/UIText.h"
#include "gx/GxCamera.h"
#include "gx/GxG.h"
#include "gx/GxGInput.h"
#include "gx/GxGTime.h"
#include "gx/GxGWorld.h"
#include "gx/input/mouse/GxMouse.h"
#include "runtime/ClassBuilder.h"

namespace game::menu {

namespace GxG = gx::GxG;

void CreditsMenu::create() {
  Menu::create();
  // The delegate holds a bare this, so it must not be called once the menu is gone.
  const auto link = [this](void (CreditsMenu::*handler)()) {
    return gx::delegate([this, handler] { (this->*handler)(); });
  };
  auto devLabel = gx::make<UIText>(0, yOffset + 8, 0, "Developed by:");
  add(devLabel);
  auto developer =
      gx::make<UIButton>(0, yOffset + 4, "Ninebell Games", link(&CreditsMenu::onDeveloperLink));
  add(developer);
  UI::centerWidgets({devLabel.get(), developer.get()}, UI::MARGIN);

  auto musicLabel = gx::make<UIText>(0, yOffset + 36, 0, "Music & SFX by:");
  add(musicLabel);
  auto composer =
      gx::make<UIButton>(0, yOffset + 32, "Orin Valeska", link(&CreditsMenu::onComposerLink));
  add(composer);
  auto composer2 =
      gx::make<UIButton>(0, yOffset + 32, "Tamsin Hollow", link(&CreditsMenu::onComposerLink2));
  add(composer2);
  UI::centerWidgets({musicLabel.get(), composer.get(), composer2.get()}, UI::MARGIN);

  // The y comes from the composer button's measured height, so that row has to exist first. The
  // width leaves one MARGIN free on both sides.
  add(gx::make<UIText>(UI::MARGIN, composer->y + composer->get_height() + UI::MARGIN,
                       2 * (Reg::width / 2 - UI::MARGIN),
                       "Made with the gx engine in C++20 on SDL2; pictures drawn in code; "
                       "built with CMake."));

  auto backButton =
      gx::make<Button>(Button::STYLE_SMALL, 0, 0, Translation::get("BACK").value_or(""),
                       afterFade([this](gx::tweens::GxTween*) { onBack(); }));
  add(backButton);
  UI::centerWidget(backButton.get());
  // Set after centring and from the built button's height, so its lower edge ends one MARGIN above
  // the bottom of the screen.
  backButton->set_y(Reg::height - backButton->get_height() - UI::MARGIN);

  for (Button* b : std::initializer_list<Button*>{developer.get(), composer.get(), composer2.get(),
                                                  backButton.get()})
    keysControl->addWidget(b);
  addCursor();
  initAlpha();
}

void CreditsMenu::update() {
  Menu::update();
  if (GxG::mouse && GxG::mouse->get_justPressed()) {
    // Both bounds are inclusive: a press at (32, 32) counts, one at (33, 10) clears the count.
    if (GxG::mouse->screenX <= CORNER && GxG::mouse->screenY <= CORNER) {
      cheatCounter += 1;
      cheatTimer = 0;
    } else {
      cheatCounter = 0;
    }
  }
  // The timer runs in frames without a press too, so a pause of PRESS_GAP seconds drops the count.
  // A press has just set it to 0, so presses 0.2 s apart keep counting, while a gap of 0.4 s
  // starts again from nothing.
  cheatTimer += GxG::elapsed;
  if (cheatTimer >= PRESS_GAP) {
    cheatTimer = 0;
    cheatCounter = 0;
    return;
  }
  if (cheatCounter >= PRESSES) {
    if (GxG::camera) GxG::camera->flash(0xFFFFFFFF, 1);
    unlockAll();
    cheatCounter = 0;
  }
}

void CreditsMenu::unlockAll() {
  // The level list may not have been built in this run yet: without it the
  // total would be 0 and the progress lost.
  if (Reg::lvls.empty()) LvlData::buildList();
  // Tested again because buildList() may leave the list empty, and then the stored total stays as
  // it is.
  if (!Reg::lvls.empty()) LvlData::setTotal(static_cast<std::int32_t>(Reg::lvls.size()));
}

void CreditsMenu::onBack() {
  replaceWith(gx::make<MainMenu>());
}

void CreditsMenu::onDeveloperLink() {
  GxG::openURL(DEVELOPER_URL, "_blank");
}

void CreditsMenu::onComposerLink() {
  GxG::openURL(COMPOSER_URL, "_blank");
}

void CreditsMenu::onComposerLink2() {
  GxG::openURL(COMPOSER2_URL, "_blank");
}

void CreditsMenu::registerClass() {
  gx::ClassBuilder<CreditsMenu>("menu.CreditsMenu")
      .extends<Menu>()
      .constructor<std::uint32_t>({0})
      .field("cheatCounter", &CreditsMenu::cheatCounter)
      .field("cheatTimer", &CreditsMenu::cheatTimer)
      .field("yOffset", &CreditsMenu::yOffset)
      .method("onBack", &CreditsMenu::onBack)
      .method("onDeveloperLink", &CreditsMenu::onDeveloperLink)
      .method("onComposerLink", &CreditsMenu::onComposerLink)
      .method("onComposerLink2", &CreditsMenu::onComposerLink2);
}

}  // namespace game::menu
