#pragma once

#include <cstdint>

#include "gx/GxSprite.h"

namespace gx {
class GxObject;
}

namespace game::menu {

// The menus' pointer: it follows the mouse, or sits on the centre of the
// widget that keys or a controller selected (isSplit). Its point is its
// top-left corner, in screen pixels.
class Cursor : public gx::GxSprite {
  GX_CLASS(Cursor, gx::GxSprite)
 public:
  void construct();
  void update() override;

  void setToMousePos();
  void setToWidget(gx::GxObject* widget);

  static void registerClass();

  bool isSplit = false;
  bool justPressed = false;
  bool justReleased = false;
  bool pressed = false;
  std::int32_t oldMouseX = 0;
  std::int32_t oldMouseY = 0;

 private:
  void rememberMouse();
};

}  // namespace game::menu
