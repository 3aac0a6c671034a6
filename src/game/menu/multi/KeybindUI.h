#pragma once

#include <cstdint>
#include <string>

#include "game/menu/KeybindUI.h"
#include "game/menu/UIText.h"

namespace game::menu::multi {

// A lobby player's key binding panel: the single player's panel with a
// title naming the player, and Reset moved to the bottom row, centred with
// the title and the controls pages' Back button.
class KeybindUI : public menu::KeybindUI {
  GX_CLASS(KeybindUI, menu::KeybindUI)
 public:
  void construct(const std::string& titleText = "", const gx::Ref<util::GamePad>& gp = nullptr);

  static void registerClass();

  gx::Ref<UIText> title;
  std::int32_t yOffset = -21;
};

}  // namespace game::menu::multi
