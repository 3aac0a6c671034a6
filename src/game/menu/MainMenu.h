#pragma once

#include "game/menu/Menu.h"

namespace game::menu {

// The hub screen: the title picture, PLAY / MULTI / CREDITS, the options
// cog and the version label.
class MainMenu : public Menu {
  GX_CLASS(MainMenu, Menu)
 public:
  static inline const std::string VERSION = "2019-M:02-D:09";

  void construct(std::uint32_t bgColor = 0) { Menu::construct(bgColor); }
  void create() override;

  void onBPlay();
  void onBMulti();
  void onBCredits();
  void onBOptions();
  void onBControls();
  void onBTitle();

  static void registerClass();
};

}  // namespace game::menu
