/*
 * Builds the hub screen and sends its buttons on to the other screens. The play, multiplayer,
 * credits and options handlers run after the menu's fade and replace this state, while the title
 * picture uses a camera fade of its own to reach the comic. Widgets are positioned after they are
 * created, because their measured sizes enter the layout.
 */
#include "game/menu/MainMenu.h"

#include "game/ComicState.h"
#include "game/Reg.h"
#include "game/Translation.h"
#include "game/menu/Button.h"
#include "game/menu/CreditsMenu.h"
#include "game/menu/KeysControl.h"
#include "game/menu/LvlMenu.h"
#include "game/menu/OptionsMenu.h"
#include "game/menu/TouchControlsMenu.h"
#include "game/menu/UI.h"
#include "game/menu/UIButton.h"
#include "game/menu/UIText.h"
#include "game/menu/multi/MultiMenu.h"
#include "gx/GxCamera.h"
#include "gx/GxGWorld.h"
#include "platform/Lib.h"
#include "runtime/ClassBuilder.h"

namespace game::menu {

namespace {

std::string text(const std::string& key) {
  // A missing translation gives an empty label instead of stopping the menu from being built.
  return Translation::get(key).value_or("");
}

}  // namespace

void MainMenu::create() {
  Menu::create();
  auto title = gx::make<Button>(Button::STYLE_TITLE, 0, 0, "",
                                gx::ui::GxButtonEvent::Callback::bind(this, &MainMenu::onBTitle));
  add(title);
  title->set_y(Reg::height - title->get_height() - UI::MARGIN);
  UI::centerWidget(title.get());

  // Wraps a member function so that it is called when the fade has finished, not at the click.
  const auto fadeTo = [this](void (MainMenu::*handler)()) {
    return afterFade([this, handler](gx::tweens::GxTween*) { (this->*handler)(); });
  };
  auto play = gx::make<UIButton>(0, 32, text("PLAY"), fadeTo(&MainMenu::onBPlay));
  add(play);
  auto multi = gx::make<UIButton>(0, 32, text("MULTI"), fadeTo(&MainMenu::onBMulti));
  add(multi);
  auto credits = gx::make<UIButton>(0, 32, text("CREDITS"), fadeTo(&MainMenu::onBCredits));
  add(credits);
  // The three buttons were made at x 0 with a shared y of 32; this call spreads them out, so it
  // needs them all to exist.
  UI::centerWidgets({play.get(), multi.get(), credits.get()}, UI::MARGIN);

  auto cog = gx::make<Button>(Button::STYLE_COG, UI::MARGIN, 0, "", fadeTo(&MainMenu::onBOptions));
  add(cog);
  cog->set_y(Reg::height - cog->get_height() - UI::MARGIN);

  auto version = gx::make<UIText>(0, 0, 0, "v" + VERSION);
  add(version);
  // The label's size depends on its text, so it can be put flush into the bottom right corner only
  // after creation.
  version->set_x(Reg::width - version->frameWidth);
  version->set_y(Reg::height - version->frameHeight);

  // KeysControl selects the button added last, so play comes at the end to hold the selection.
  for (Button* b : std::initializer_list<Button*>{title.get(), cog.get(), credits.get(),
                                                  multi.get(), play.get()})
    keysControl->addWidget(b);
  addCursor();
  initAlpha();
}

void MainMenu::onBPlay() {
  // With both multiplayer flags false, LvlMenu forgets players who joined earlier.
  replaceWith(gx::make<LvlMenu>(false, false, false));
}

void MainMenu::onBMulti() {
  replaceWith(gx::make<multi::MultiMenu>());
}

void MainMenu::onBCredits() {
  replaceWith(gx::make<CreditsMenu>());
}

void MainMenu::onBOptions() {
  replaceWith(gx::make<OptionsMenu>());
}

void MainMenu::onBControls() {
  // No widget leads here: the touch help is reachable by name only.
  replaceWith(gx::make<TouchControlsMenu>());
}

void MainMenu::onBTitle() {
  // Done before the fade starts, so the buttons are inactive while the screen turns white.
  setAll("active", gx::Dynamic(false), true);
  if (!gx::GxG::camera) return;
  // The callback's reference keeps this menu alive through the one-second fade to opaque white,
  // and the state is replaced only when it is over.
  gx::GxG::camera->fade(0xFFFFFFFF, 1.0, false, [self = gx::Ref<MainMenu>(this)] {
    self->replaceWith(gx::make<ComicState>(ComicState::MENU));
  });
}

void MainMenu::registerClass() {
  gx::ClassBuilder<MainMenu>("menu.MainMenu")
      .extends<Menu>()
      .constructor<std::uint32_t>({0})
      .method("onBPlay", &MainMenu::onBPlay)
      .method("onBMulti", &MainMenu::onBMulti)
      .method("onBCredits", &MainMenu::onBCredits)
      .method("onBOptions", &MainMenu::onBOptions)
      .method("onBControls", &MainMenu::onBControls)
      .method("onBTitle", &MainMenu::onBTitle);
}

}  // namespace game::menu
