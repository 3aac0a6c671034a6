/*
 * Picks a button's skin before the button is built, by measuring its caption in a throwaway menu
 * text and matching that width against fixed steps.
 */
#include "game/menu/UIButton.h"

#include "game/menu/UIText.h"
#include "runtime/ClassBuilder.h"

namespace game::menu {

void UIButton::construct(double x, double y, const std::string& text, Callback onClick) {
  Button::construct(styleFor(captionWidth(text)), x, y, text, std::move(onClick));
}

std::int32_t UIButton::styleFor(double w) {
  // The bounds are inclusive and tested upwards: 62 is small, 63 medium, 148 huge and 149 mega.
  if (w <= 62) return STYLE_SMALL;
  if (w <= 86) return STYLE_MEDIUM;
  if (w <= 110) return STYLE_BIG;
  if (w <= 148) return STYLE_HUGE;
  return STYLE_MEGA;
}

double UIButton::captionWidth(const std::string& text) {
  auto measure = gx::make<UIText>(0, 0, 0, text);
  const double w = measure->get_width();
  // The text served only to be measured and joins no group, so it is destroyed here.
  measure->kill();
  measure->destroy();
  return w;
}

void UIButton::registerClass() {
  gx::ClassBuilder<UIButton>("menu.UIButton")
      .extends<Button>()
      .constructor<double, double, std::string, Callback>({0.0, 0.0, "", nullptr});
}

}  // namespace game::menu
