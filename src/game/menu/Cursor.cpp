/*
 * Places the menu pointer on the mouse or on a selected widget, and decides which of the two holds
 * it. The last seen mouse position is the shared state: update() compares it with the current one
 * and returns the pointer to the mouse when they differ.
 */
#include "game/menu/Cursor.h"

#include "gx/GxGInput.h"
#include "gx/GxGWorld.h"
#include "gx/input/mouse/GxMouse.h"
#include "gx/util/GxPoint.h"
#include "runtime/ClassBuilder.h"

namespace game::menu {

namespace GxG = gx::GxG;

void Cursor::construct() {
  isSplit = justPressed = justReleased = pressed = false;
  oldMouseX = oldMouseY = 0;
  GxSprite::construct(0, 0, gx::Dynamic(std::string("assets/images/cursor.png")));
  setToMousePos();
  // Keeps the sprite still when the camera scrolls, as its position is in screen pixels.
  scrollFactor->set(0, 0);
}

void Cursor::update() {
  GxSprite::update();
  justPressed = false;
  pressed = false;
  if (!GxG::mouse) return;
  // Any movement of the mouse takes the cursor back from the keys.
  if (GxG::mouse->screenX != oldMouseX || GxG::mouse->screenY != oldMouseY) setToMousePos();
  rememberMouse();
}

void Cursor::setToMousePos() {
  if (GxG::mouse) {
    set_x(GxG::mouse->screenX);
    set_y(GxG::mouse->screenY);
  }
  isSplit = false;
}

// A widget at screen x 100 with width 40 puts the pointer at x 120.
void Cursor::setToWidget(gx::GxObject* widget) {
  gx::Ref<gx::util::GxPoint> at = widget->getScreenXY(nullptr, GxG::camera.get());
  set_x(at->x + widget->get_width() * 0.5);
  set_y(at->y + widget->get_height() * 0.5);
  at->put();
  // Without this, mouse movement from before the selection would make the next update() pull the
  // pointer off the widget.
  rememberMouse();
  isSplit = true;
}

void Cursor::rememberMouse() {
  if (!GxG::mouse) return;
  oldMouseX = GxG::mouse->screenX;
  oldMouseY = GxG::mouse->screenY;
}

void Cursor::registerClass() {
  gx::ClassBuilder<Cursor>("menu.Cursor")
      .extends<gx::GxSprite>()
      .constructor<>()
      .field("isSplit", &Cursor::isSplit)
      .field("justPressed", &Cursor::justPressed)
      .field("justReleased", &Cursor::justReleased)
      .field("pressed", &Cursor::pressed)
      .field("oldMouseX", &Cursor::oldMouseX)
      .field("oldMouseY", &Cursor::oldMouseY)
      .method("setToMousePos", &Cursor::setToMousePos);
}

}  // namespace game::menu
