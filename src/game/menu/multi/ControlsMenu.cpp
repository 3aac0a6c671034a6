/*
 * Stacks one key binding panel per lobby slot and shows one at a time by moving the camera a
 * screen height per page. create() takes the game pads from MultiMenu::selectors, so the lobby
 * must still be open beneath this menu. The static Back button has to exist before the panels,
 * because each panel centres its bottom row with it. onPrev and onNext go through showPage, and
 * onBack restores the camera before the parent resumes.
 */
#include "game/menu/multi/ControlsMenu.h"

#include <string>

#include "game/Translation.h"
#include "game/menu/UI.h"
#include "game/menu/multi/CharacterSelector.h"
#include "game/menu/multi/MultiMenu.h"
#include "gx/GxCamera.h"
#include "gx/GxGWorld.h"
#include "runtime/ClassBuilder.h"

namespace game::menu::multi {

namespace GxG = gx::GxG;

namespace {

constexpr double SCREEN_WIDTH = 320;
constexpr double PAGE_HEIGHT = 180;

std::string text(const std::string& key) {
  return Translation::get(key).value_or("");
}

}  // namespace

void ControlsMenu::construct() {
  yOffset = 21;
  Menu::construct();
}

void ControlsMenu::create() {
  Menu::create();
  const auto fadeTo = [this](void (ControlsMenu::*handler)()) {
    return afterFade([this, handler](gx::tweens::GxTween*) { (this->*handler)(); });
  };
  // Scroll factor 0 keeps these buttons on screen while the camera jumps from page to page.
  const auto fixed = [this](const gx::Ref<Button>& b) {
    add(b);
    b->set_y(PAGE_HEIGHT - b->get_height() - UI::MARGIN);
    b->scrollFactor->set(0, 0);
  };
  prev = gx::make<Button>(Button::STYLE_VERY_SMALL, 0, 0, "<-", fadeTo(&ControlsMenu::onPrev));
  prev->set_x(UI::MARGIN);
  fixed(prev);
  next = gx::make<Button>(Button::STYLE_VERY_SMALL, 0, 0, "->", fadeTo(&ControlsMenu::onNext));
  next->set_x(SCREEN_WIDTH - next->get_width() - UI::MARGIN);
  fixed(next);
  curUI = 0;
  back = gx::make<Button>(Button::STYLE_PRETTY_SMALL, 0, 0, text("BACK"),
                          fadeTo(&ControlsMenu::onBack));
  add(back);
  UI::centerWidget(back.get());
  back->set_y(PAGE_HEIGHT - back->get_height() - UI::MARGIN);
  back->scrollFactor->set(0, 0);

  uis.clear();
  for (std::size_t i = 0; i < MultiMenu::selectors.size(); ++i) {
    auto ui = gx::make<KeybindUI>(text("PLAYER") + " " + std::to_string(i + 1),
                                  MultiMenu::selectors[i]->gp);
    add(ui);
    uis.push_back(ui);
    // Panel 0 stands at 21 and panel 2 at 21 + 360 = 381; the panel's own offset of -21 brings its
    // bottom row level with the fixed buttons again.
    ui->set_y(yOffset + PAGE_HEIGHT * static_cast<double>(i));
    ui->scrollFactor->set(1, 1);
    for (Button* b :
         {static_cast<Button*>(ui->btnReset.get()), static_cast<Button*>(ui->btnStop.get()),
          static_cast<Button*>(ui->btnJump.get()), static_cast<Button*>(ui->btnStopRight.get()),
          static_cast<Button*>(ui->btnRestart.get())})
      keysControl->addWidget(b);
  }
  for (Button* b : {prev.get(), next.get(), back.get()}) keysControl->addWidget(b);
  addCursor();
  initAlpha();
}

void ControlsMenu::update() {
  bool waiting = false;
  for (const auto& ui : uis) waiting = waiting || ui->waitingForBind;
  // While a panel waits for a key, menu navigation is off, so the key being bound does not also
  // steer the menu. Set before Menu::update so that it holds for this frame.
  keysControl->active = !waiting;
  Menu::update();
}

void ControlsMenu::showPage(std::int32_t page) {
  // A pending bind would otherwise stay armed on a page that is no longer in view.
  for (const auto& ui : uis) ui->stopListeningForBinds();
  const auto count = static_cast<std::int32_t>(MultiMenu::selectors.size());
  // Wraps both ways: with 4 slots, page -1 gives (-1 + 4) % 4 = 3 and page 4 gives 0. Without
  // slots the page is 0, which avoids a division by zero.
  curUI = count > 0 ? (page % count + count) % count : 0;
  if (GxG::camera) GxG::camera->scroll->y = curUI * PAGE_HEIGHT;
  initAlpha();
  setAll("active", gx::Dynamic(true), true);
}

void ControlsMenu::onNext() {
  showPage(curUI + 1);
}

void ControlsMenu::onPrev() {
  showPage(curUI - 1);
}

void ControlsMenu::onBack() {
  // The camera is global, so its scroll would carry over to the menu that resumes.
  if (GxG::camera) GxG::camera->scroll->y = 0;
  resumeParent();
}

void ControlsMenu::destroy() {
  uis.clear();
  prev = next = nullptr;
  if (back && back->exists) back = nullptr;
  Menu::destroy();
}

void ControlsMenu::registerClass() {
  gx::ClassBuilder<ControlsMenu>("menu.multi.ControlsMenu")
      .extends<Menu>()
      .constructor<>()
      .staticField("back", &ControlsMenu::back)
      .field("prev", &ControlsMenu::prev)
      .field("next", &ControlsMenu::next)
      .field("curUI", &ControlsMenu::curUI)
      .field("uis", &ControlsMenu::uis)
      .field("yOffset", &ControlsMenu::yOffset)
      .method("onNext", &ControlsMenu::onNext)
      .method("onPrev", &ControlsMenu::onPrev)
      .method("onBack", &ControlsMenu::onBack);
}

}  // namespace game::menu::multi
