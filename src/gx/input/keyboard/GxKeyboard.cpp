#include "gx/input/keyboard/GxKeyboard.h"

namespace gx::input::keyboard {

// The key list is still empty, so the passes over it have nothing to walk.
void GxKeyboard::reset() {}
void GxKeyboard::update() {}
void GxKeyboard::onFocus() {}
void GxKeyboard::onFocusLost() {
  reset();
}
void GxKeyboard::destroy() {}

void GxKeyboard::registerClass() {
  ClassBuilder<GxKeyboard>("gx.input.keyboard.GxKeyboard")
      .implements<interfaces::IGxInput>()
      .constructor<>()
      .field("enabled", &GxKeyboard::enabled)
      .method("reset", &GxKeyboard::reset)
      .method("update", &GxKeyboard::update)
      .method("onFocus", &GxKeyboard::onFocus)
      .method("onFocusLost", &GxKeyboard::onFocusLost)
      .method("destroy", &GxKeyboard::destroy);
}

}  // namespace gx::input::keyboard
