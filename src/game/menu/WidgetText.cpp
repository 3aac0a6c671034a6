/*
 * Builds the engine text at the size asked for, or with another font and a fixed size when the
 * language is Russian.
 */
#include "game/menu/WidgetText.h"

#include "game/Translation.h"
#include "game/menu/SlideText.h"
#include "game/menu/UIText.h"
#include "runtime/ClassBuilder.h"

namespace game::menu {

void WidgetText::construct(double x, double y, double fieldWidth, const std::string& text,
                           double size) {
  const bool russian = Translation::isRussian();
  GxText::construct(x, y, fieldWidth, text, russian ? 10 : size, true);
  if (!russian) return;
  set_font(RUSSIAN_FONT);
  // The frame is recalculated because the font changed after the text was constructed.
  calcFrame(true);
}

void WidgetText::registerClass() {
  Widget::registerClass();
  gx::ClassBuilder<WidgetText>("menu.WidgetText")
      .extends<gx::text::GxText>()
      .implements<Widget>()
      .constructor<double, double, double, std::string, double>({0.0, 0.0, 0.0, "", 8.0});
  // The subclasses are registered from here, after the interface and the base they extend.
  UIText::registerClass();
  SlideText::registerClass();
}

}  // namespace game::menu
