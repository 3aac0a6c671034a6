#pragma once

#include "game/menu/Menu.h"

namespace game::menu {

// The help screen of a touch build: how to stop, jump and restart, and BACK
// to the main menu. The row captions are buttons that never react.
class TouchControlsMenu : public Menu {
  GX_CLASS(TouchControlsMenu, Menu)
 public:
  void construct(std::uint32_t bgColor = 0) { Menu::construct(bgColor); }
  void create() override;

  void onBack();

  static void registerClass();
};

}  // namespace game::menu
