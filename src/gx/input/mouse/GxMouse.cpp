#include "gx/input/mouse/GxMouse.h"

namespace gx::input::mouse {

void GxMouse::construct(platform::Sprite* container) {
  util::GxPoint::construct();
  cursorContainer = container;
}

// Buttons, wheel and the pointer position are not tracked yet, so there is
// no state to reset or advance.
void GxMouse::reset() {}
void GxMouse::update() {}
void GxMouse::onFocus() {}
void GxMouse::onFocusLost() {}
void GxMouse::destroy() {
  cursorContainer = nullptr;
}

void GxMouse::registerClass() {
  ClassBuilder<GxMouse>("gx.input.mouse.GxMouse")
      .extends<util::GxPoint>()
      .implements<interfaces::IGxInput>()
      .field("screenX", &GxMouse::screenX)
      .field("screenY", &GxMouse::screenY)
      .field("useSystemCursor", &GxMouse::useSystemCursor)
      .method("reset", &GxMouse::reset)
      .method("update", &GxMouse::update)
      .method("onFocus", &GxMouse::onFocus)
      .method("onFocusLost", &GxMouse::onFocusLost)
      .method("destroy", &GxMouse::destroy);
}

}  // namespace gx::input::mouse
