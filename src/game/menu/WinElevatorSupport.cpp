/*
 * Draws a pole that follows its podium on each update and is redrawn as the podium climbs.
 */
#include "game/menu/WinElevatorSupport.h"

#include "game/menu/WinElevator.h"
#include "runtime/ClassBuilder.h"

namespace game::menu {

void WinElevatorSupport::construct(WinElevator* elevator) {
  GxSprite::construct();
  makeGraphic(2, 1, 0x00000000, true);
  parent = elevator;
}

void WinElevatorSupport::update() {
  updateFromParent();
  GxSprite::update();
}

void WinElevatorSupport::updateFromParent() {
  if (!parent) return;
  // The rise in whole pixels plus 2: a podium gone from 85 to 61 gives 24 + 2 = 26.
  const auto height = static_cast<std::int32_t>(parent->yBeforeFire - parent->y) + 2;
  // Redrawn only when the whole-pixel height changes; the position below is still updated each
  // time.
  if (height > 0 && height != newHeight) makeGraphic(2, height, 0xFF854C30, true);
  newHeight = height;
  set_x(parent->x + parent->get_width() / 2 - get_width() / 2);
  set_y(parent->y);
}

void WinElevatorSupport::registerClass() {
  gx::ClassBuilder<WinElevatorSupport>("menu.WinElevatorSupport")
      .extends<gx::GxSprite>()
      .constructor<WinElevator*>({nullptr})
      .field("newHeight", &WinElevatorSupport::newHeight)
      .method("updateFromParent", &WinElevatorSupport::updateFromParent);
}

}  // namespace game::menu
