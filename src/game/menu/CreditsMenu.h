#pragma once

#include <string>

#include "game/menu/Menu.h"

namespace game::menu {

// Who made the game, with buttons to their web pages, and BACK. Twenty quick
// presses in the top left corner mark every level as completed.
class CreditsMenu : public Menu {
  GX_CLASS(CreditsMenu, Menu)
 public:
  static inline const std::string DEVELOPER_URL = "https://ninebell.example/";
  static inline const std::string COMPOSER_URL = "https://orinvaleska.example/";
  static inline const std::string COMPOSER2_URL = "https://tamsinhollow.example/";
  // Presses in the corner that unlock every level, each within PRESS_GAP s.
  static constexpr int PRESSES = 20;
  static constexpr double PRESS_GAP = 0.33;
  static constexpr int CORNER = 32;

  void construct(std::uint32_t bgColor = 0) { Menu::construct(bgColor); }
  void create() override;
  void update() override;

  void onBack();
  void onDeveloperLink();
  void onComposerLink();
  void onComposerLink2();

  // Every level of the carried order counts as completed.
  static void unlockAll();

  static void registerClass();

  int cheatCounter = 0;
  double cheatTimer = 0;
  int yOffset = 26;
};

}  // namespace game::menu
