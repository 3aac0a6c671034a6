#pragma once

#include <string>

#include "game/menu/Menu.h"

namespace game::menu {

// Shown after the last level: the closing text of "assets/thanks.txt", a
// button back to the main menu and one to the development log.
class EndMenu : public Menu {
  GX_CLASS(EndMenu, Menu)
 public:
  static inline const std::string DEVLOG_URL = "https://ninebell.example/devlog/";
  static inline const std::string THANKS = "assets/thanks.txt";

  void construct(std::uint32_t bgColor = 0) { Menu::construct(bgColor); }
  void create() override;

  void onToMenu();
  void onToDevlog();

  // The closing text without carriage returns; empty (and logged) when the
  // file is missing.
  static std::string thanksText();

  static void registerClass();
};

}  // namespace game::menu
