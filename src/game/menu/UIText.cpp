#include "game/menu/UIText.h"

#include "game/menu/UI.h"
#include "runtime/ClassBuilder.h"

namespace game::menu {

void UIText::construct(double x, double y, double fieldWidth, const std::string& text) {
  WidgetText::construct(x, y, fieldWidth, text);
  set_color(UI::TEXT_COLOR);
  // The engine keeps the quality within 0..1: the outline is drawn once.
  setBorderStyle(BORDER_OUTLINE, UI::TEXT_BORDER_COLOR, 1, 4);
}

void UIText::registerClass() {
  gx::ClassBuilder<UIText>("menu.UIText")
      .extends<WidgetText>()
      .constructor<double, double, double, std::string>({0.0, 0.0, 0.0, ""});
}

}  // namespace game::menu
