#include "game/menu/MenuBackground.h"

#include "game/Audio.h"
#include "game/Reg.h"
#include "game/menu/LvlData.h"
#include "gx/GxG.h"
#include "gx/GxSprite.h"
#include "gx/input/mouse/GxMouse.h"
#include "gx/system/scaleModes/PixelPerfectScaleMode.h"
#include "platform/Assets.h"
#include "runtime/ClassBuilder.h"

namespace game::menu {

void MenuBackground::construct(gx::Ref<gx::GxSubState> first) {
  GxState::construct(0);
  Reg::m = this;
  initSubState = std::move(first);
}

MenuBackground::~MenuBackground() {
  if (Reg::m == this) Reg::m = nullptr;
}

void MenuBackground::create() {
  GxState::create();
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
  if (!initSubState) {
    openMainMenu();
    return;
  }
  if (subState) return;
  persistentUpdate = true;
  persistentDraw = true;
  openSubState(initSubState);
}

void MenuBackground::openMainMenu() {
  // The main menu comes with the menus; until then the first level of the
  // list starts, when the game carries it, once a run: coming back here
  // after a level (the last one, or one that could not be built) the
  // backdrop stays.
  if (startedFirstLevel || Reg::curLvl) return;
  startedFirstLevel = true;
  LvlData::buildList();
  const gx::Ref<LvlData> first = LvlData::getNext(0);
  if (!first || !platform::Assets::exists(first->assetPath)) return;
  Reg::curLvl = first;
  Reg::openPlayStateRedo();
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
