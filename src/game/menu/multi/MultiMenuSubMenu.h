#pragma once

#include <cstdint>
#include "game/menu/Button.h"

#include "game/menu/Menu.h"

namespace game::menu::multi {

// The lobby's own menu: back to the lobby, to the players' key bindings, or
// out to the main menu.
class MultiMenuSubMenu : public Menu {
  GX_CLASS(MultiMenuSubMenu, Menu)
 public:
  void construct(std::uint32_t bgColor = 0) { Menu::construct(bgColor); }
  void create() override;

  void onBack();
  void onResume();
  void onOptions();

  static void registerClass();

  gx::Ref<Button> back;
  gx::Ref<Button> resume;
  gx::Ref<Button> options;
};

}  // namespace game::menu::multi
