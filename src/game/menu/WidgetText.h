#pragma once

#include <string>

#include "game/menu/Widget.h"
#include "gx/text/GxText.h"

namespace game::menu {

// The engine text as a menu widget; in Russian it uses the Hardpixel font at
// size 10, whatever size is asked for. The language is read once, here.
class WidgetText : public gx::text::GxText, public Widget {
  GX_CLASS(WidgetText, gx::text::GxText)
  MENU_WIDGET_FORWARDS_TO(gx::text::GxText)

 public:
  static inline const std::string RUSSIAN_FONT = "assets/fonts/Hardpixel.ttf";

  void construct(double x = 0, double y = 0, double fieldWidth = 0, const std::string& text = "",
                 double size = 8);

  static void registerClass();
};

}  // namespace game::menu
