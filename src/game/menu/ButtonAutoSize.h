#pragma once

#include <cstdint>
#include <string>

#include "game/menu/Button.h"

namespace game::menu {

// A caption button (level names) whose skin follows the caption's width by
// its own limits; its caption stays put in every status, and it starts
// pressed until its first update finds no pointer over it.
class ButtonAutoSize : public Button {
  GX_CLASS(ButtonAutoSize, Button)
 public:
  void construct(double x = 0, double y = 0, const std::string& text = "",
                 Callback onClick = nullptr);

  // The skin for a caption of that width.
  static std::int32_t styleFor(double captionWidth);

  static void registerClass();
};

}  // namespace game::menu
