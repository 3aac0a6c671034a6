#pragma once

#include "game/ent/Clouds.h"
#include "gx/GxState.h"
#include "gx/GxSubState.h"

namespace game::menu {

// The whole state under every menu screen: the backdrop picture with its
// cloud layer, and the menu music. Screens open over it as sub-states and
// replace one another there; when none is open it opens its first screen
// (the main menu when none was given). Reg::m points to it from its create
// until it is destroyed.
class MenuBackground : public gx::GxState {
  GX_CLASS(MenuBackground, gx::GxState)
 public:
  // initSubState: the screen to open; null means the main menu.
  void construct(gx::Ref<gx::GxSubState> initSubState = nullptr);
  ~MenuBackground() override;
  void create() override;
  void update() override;
  void destroy() override;

  static void registerClass();

  gx::Ref<ent::Clouds> clouds;
  gx::Ref<gx::GxSubState> initSubState;
};

}  // namespace game::menu
