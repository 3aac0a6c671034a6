/*
 * Measures the caption, picks the narrowest skin whose limit holds it, and gives all three
 * statuses the same offsets.
 */
#include "game/menu/ButtonAutoSize.h"

#include "game/Translation.h"
#include "game/menu/UIButton.h"
#include "runtime/ClassBuilder.h"

namespace game::menu {

void ButtonAutoSize::construct(double x, double y, const std::string& text, Callback onClick) {
  Button::construct(styleFor(UIButton::captionWidth(text)), x, y, text, std::move(onClick));
  const double dy = Translation::isRussian() ? 3 : 5;
  // Replaces the per-status offsets that Button::construct() has just set.
  setLabelOffsets(0, dy, 0, dy, 0, dy);
  set_status(PRESSED);
}

// The limits are inclusive: a width of 60 gets the small skin, 61 the big one and 147 the mega
// one.
std::int32_t ButtonAutoSize::styleFor(double w) {
  if (w <= 60) return STYLE_SMALL;
  if (w <= 108) return STYLE_BIG;
  if (w <= 146) return STYLE_HUGE;
  return STYLE_MEGA;
}

void ButtonAutoSize::registerClass() {
  gx::ClassBuilder<ButtonAutoSize>("menu.ButtonAutoSize")
      .extends<Button>()
      .constructor<double, double, std::string, Callback>({0.0, 0.0, "", nullptr});
}

}  // namespace game::menu
