/*
 * Drives every menu screen's fade through one number: tweens write alpha, and each draw pushes it
 * onto the members while doSetAlpha holds. fadeOutThen blocks input, fades to 0 and only then runs
 * its handler, which is where a screen is normally closed. create has to run before addCursor,
 * because it makes the cursor and key control that addCursor adds.
 */
#include "game/menu/Menu.h"

#include "game/SteamUtils.h"
#include "game/menu/Cursor.h"
#include "game/menu/KeysControl.h"
#include "game/menu/Tweens.h"
#include "game/menu/UI.h"
#include "gx/GxGInput.h"
#include "gx/input/mouse/GxMouse.h"
#include "gx/system/GxBGSprite.h"
#include "runtime/ClassBuilder.h"

namespace game::menu {

namespace GxG = gx::GxG;

void Menu::construct(std::uint32_t bgColor) {
  tweenSpeed = 0.33;
  doSetAlpha = true;
  alpha = 0;
  fadingOut = false;
  GxSubState::construct(bgColor);
}

void Menu::create() {
  GxSubState::create();
  cursor = gx::make<Cursor>();
  keysControl = gx::make<KeysControl>(cursor);
  if (GxG::mouse) {
    GxG::mouse->set_visible(false);
    GxG::mouse->load(gx::Dynamic(std::string("assets/images/emptycursor.png")));
  }
  // A menu paints no fill of its own: the parent shows through.
  if (_bgSprite) {
    _bgSprite->makeGraphic(2, 2, 0, true);
    _bgSprite->set_visible(false);
  }
}

void Menu::update() {
  GxSubState::update();
  SteamUtils::checkOverlayPause();
}

void Menu::draw() {
  if (doSetAlpha) UI::setAllAlpha(this, alpha);
  GxSubState::draw();
}

void Menu::destroy() {
  cursor = nullptr;
  keysControl = nullptr;
  GxSubState::destroy();
}

void Menu::addCursor() {
  add(cursor);
  add(keysControl);
}

void Menu::initAlpha() {
  // A screen that fades in again (a page change) takes input again.
  fadingOut = false;
  // Applied at once so the members already carry the starting value before the tween's first step.
  // The fade starts from the current alpha, so a screen whose alpha is already 1 appears without
  // one.
  UI::setAllAlpha(this, alpha);
  tweenAlpha(1);
}

void Menu::tweenAlpha(double to, std::function<void(gx::tweens::GxTween*)> onComplete) {
  gx::tweens::GxTween::Complete complete;
  // An empty onComplete leaves complete empty too, rather than wrapping a function that cannot be
  // called.
  if (onComplete) complete = gx::delegate(std::move(onComplete));
  Tweens::num(alpha, to, tweenSpeed, &gx::tweens::GxEase::circIn,
              gx::Delegate<void(double)>::bind(this, &Menu::tweenCB_alpha), std::move(complete));
}

void Menu::tweenCB_alpha(double value) {
  alpha = value;
}

gx::ui::GxButtonEvent::Callback Menu::afterFade(Handler handler) {
  // The button belongs to this screen, so the screen outlives its clicks.
  return gx::delegate([this, handler = std::move(handler)] { fadeOutThen(handler); });
}

void Menu::fadeOutThen(Handler handler) {
  fadingOut = true;
  // The self reference keeps the screen alive until the fade completes. An empty handler is
  // allowed and gives a fade with nothing after it.
  tweenAlpha(0, [self = gx::Ref<Menu>(this), handler](gx::tweens::GxTween* tween) {
    if (handler) handler(tween);
  });
  setAll("active", gx::Dynamic(false), true);
}

void Menu::resumeParent() {
  // Held in a local before close, so the steps below do not depend on what close leaves in
  // _parentState. A parent that is not a Menu, such as the backdrop, needs no fade-in and is left
  // alone.
  gx::Ref<gx::GxState> parent = _parentState;
  close();
  if (auto* screen = dynamic_cast<Menu*>(parent.get())) {
    screen->initAlpha();
    screen->setAll("active", gx::Dynamic(true), true);
  }
}

void Menu::replaceWith(const gx::Ref<gx::GxSubState>& next) {
  gx::Ref<gx::GxState> parent = _parentState;
  close();
  // Without a parent this amounts to a plain close.
  if (parent) parent->openSubState(next);
}

void Menu::registerClass() {
  gx::ClassBuilder<Menu>("menu.Menu")
      .extends<gx::GxSubState>()
      .constructor<std::uint32_t>({0})
      .field("doSetAlpha", &Menu::doSetAlpha)
      .field("alpha", &Menu::alpha)
      .field("cursor", &Menu::cursor)
      .field("keysControl", &Menu::keysControl)
      .field("tweenSpeed", &Menu::tweenSpeed)
      .field("fadingOut", &Menu::fadingOut)
      .method("addCursor", &Menu::addCursor)
      .method("initAlpha", &Menu::initAlpha)
      .method("tweenCB_alpha", &Menu::tweenCB_alpha);
}

}  // namespace game::menu
