#pragma once

#include <string>

#include "game/menu/WidgetText.h"

namespace game::menu {

// The caption of the menus: dark letters with a one-pixel pale outline.
class UIText : public WidgetText {
  GX_CLASS(UIText, WidgetText)
 public:
  void construct(double x = 0, double y = 0, double fieldWidth = 0, const std::string& text = "");

  static void registerClass();
};

}  // namespace game::menu
