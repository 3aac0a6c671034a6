#include "game/ComicState.h"

#include "game/Reg.h"
#include "game/menu/MainMenu.h"
#include "gx/GxCamera.h"
#include "gx/GxG.h"

namespace game {

void ComicState::construct(std::int32_t ctx) {
  GxSubState::construct(0);
  context = ctx;
  canSkip = context == MENU;
}

void ComicState::create() {
  GxSubState::create();
  // The white fade that led here is over.
  if (gx::GxG::camera) gx::GxG::camera->stopFX();
  if (context == INTRO) {
    Reg::openPlayStateRedo();
  } else if (context == MENU) {
    gx::Ref<gx::GxState> parent = _parentState;
    close();
    if (parent) parent->openSubState(gx::make<menu::MainMenu>());
  }
}

void ComicState::registerClass() {
  gx::ClassBuilder<ComicState>("ComicState")
      .extends<gx::GxSubState>()
      .constructor<std::int32_t>({0})
      .field("context", &ComicState::context)
      .field("canSkip", &ComicState::canSkip);
}

}  // namespace game
