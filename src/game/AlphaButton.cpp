/*
 * Sets the button's opacity on every update, after the base update, testing the enabled flag
 * before the status, so a disabled button stays at 0.4 even while it is pressed.
 */
#include "game/AlphaButton.h"

#include "runtime/ClassBuilder.h"

namespace game {

void AlphaButton::construct(Callback onClick) {
  GxButton::construct(0, 0, "", std::move(onClick));
  enabled = true;
}

void AlphaButton::update() {
  GxButton::update();
  if (!enabled)
    set_alpha(DISABLED_ALPHA);
  else if (status == NORMAL)
    set_alpha(NORMAL_ALPHA);
  else if (status == HIGHLIGHT)
    set_alpha(HIGHLIGHT_ALPHA);
  else
    set_alpha(PRESSED_ALPHA);
}

void AlphaButton::registerClass() {
  gx::ClassBuilder<AlphaButton>("AlphaButton")
      .extends<gx::ui::GxButton>()
      .constructor<Callback>({nullptr})
      .field("enabled", &AlphaButton::enabled);
}

}  // namespace game
