#include "game/menu/MenuBackground.h"

#include "game/Audio.h"
#include "game/Reg.h"
#include "game/menu/MainMenu.h"
#include "gx/GxG.h"
#include "gx/GxGInput.h"
#include "gx/GxSprite.h"
#include "gx/input/mouse/GxMouse.h"
#include "gx/system/scaleModes/PixelPerfectScaleMode.h"
#include "platform/Assets.h"
#include "runtime/ClassBuilder.h"

namespace game::menu {

void MenuBackground::construct(gx::Ref<gx::GxSubState> first) {
  GxState::construct(0);
  initSubState = std::move(first);
}

MenuBackground::~MenuBackground() {
  if (Reg::m == this) Reg::m = nullptr;
}

void MenuBackground::create() {
  GxState::create();
  // Set here, not at construction: a backdrop that replaces another is built
  // before the old one is destroyed, and that one clears Reg::m only while
  // it still points to itself.
  Reg::m = this;
  // The theme already playing runs on when one backdrop follows another;
  // a level's rain and lava stop.
  Audio::playMusic(Audio::THEME_MENU);
  Audio::playEnvironment(std::nullopt);
  Audio::playEnvironment2(std::nullopt);
  Reg::darknessAlpha = 0;
  // The menus draw their own pointer.
  gx::GxG::mouse->set_visible(false);
  gx::GxG::set_scaleMode(gx::make<gx::system::scaleModes::PixelPerfectScaleMode>());
  auto backdrop =
      gx::make<gx::GxSprite>(-16, -16, gx::Dynamic("assets/images/background_720p.png"));
  add(backdrop);
  backdrop->scrollFactor->set(0, 0);
  clouds = gx::make<ent::Clouds>();
  add(clouds);
}

void MenuBackground::update() {
  GxState::update();
  if (subState || _requestedSubState) return;
  persistentUpdate = true;
  persistentDraw = true;
  // A first screen is opened once: a closed screen is destroyed.
  gx::Ref<gx::GxSubState> first = std::move(initSubState);
  initSubState = nullptr;
  openSubState(first ? first : gx::make<MainMenu>());
}

void MenuBackground::destroy() {
  if (Reg::m == this) Reg::m = nullptr;
  GxState::destroy();
}

void MenuBackground::registerClass() {
  gx::ClassBuilder<MenuBackground>("menu.MenuBackground")
      .extends<gx::GxState>()
      .constructor<gx::Ref<gx::GxSubState>>({gx::Dynamic()})
      .field("clouds", &MenuBackground::clouds)
      .field("initSubState", &MenuBackground::initSubState);
}

}  // namespace game::menu
