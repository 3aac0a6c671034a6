#pragma once

#include <cstdint>
#include <vector>

#include "game/menu/Button.h"
#include "game/menu/Menu.h"
#include "game/menu/multi/KeybindUI.h"

namespace game::menu::multi {

// The lobby players' key pages: one binding panel per slot, a page of one
// screen height each; the camera jumps between pages with "<-" and "->".
// Back returns to the lobby.
class ControlsMenu : public Menu {
  GX_CLASS(ControlsMenu, Menu)
 public:
  // The Back button of the screen shown last: the panels centre their
  // bottom row with it while they are built.
  static inline gx::Ref<Button> back;

  void construct();
  void create() override;
  void update() override;
  void destroy() override;

  void onNext();
  void onPrev();
  void onBack();

  static void registerClass();

  gx::Ref<Button> prev;
  gx::Ref<Button> next;
  std::int32_t curUI = 0;
  std::vector<gx::Ref<KeybindUI>> uis;
  std::int32_t yOffset = 21;

 private:
  void showPage(std::int32_t page);
};

}  // namespace game::menu::multi
