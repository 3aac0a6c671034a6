#pragma once

#include <cstdint>
#include <string>

#include "game/menu/Button.h"

namespace game::menu {

// A text button whose skin follows the caption's width: small, medium, big,
// huge or mega.
class UIButton : public Button {
  GX_CLASS(UIButton, Button)
 public:
  void construct(double x = 0, double y = 0, const std::string& text = "",
                 Callback onClick = nullptr);

  // The skin for a caption of that width.
  static std::int32_t styleFor(double captionWidth);
  // The width of the caption as a menu text shows it in the current language.
  static double captionWidth(const std::string& text);

  static void registerClass();
};

}  // namespace game::menu
