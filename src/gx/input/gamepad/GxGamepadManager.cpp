#include "gx/input/gamepad/GxGamepadManager.h"

namespace gx::input::gamepad {

// No controller is tracked yet, so the passes over them have nothing to walk.
void GxGamepadManager::reset() {}
void GxGamepadManager::update() {}
void GxGamepadManager::onFocus() {}
void GxGamepadManager::onFocusLost() {
  reset();
}
void GxGamepadManager::destroy() {}

void GxGamepadManager::registerClass() {
  ClassBuilder<GxGamepadManager>("gx.input.gamepad.GxGamepadManager")
      .implements<interfaces::IGxInput>()
      .constructor<>()
      .method("reset", &GxGamepadManager::reset)
      .method("update", &GxGamepadManager::update)
      .method("onFocus", &GxGamepadManager::onFocus)
      .method("onFocusLost", &GxGamepadManager::onFocusLost)
      .method("destroy", &GxGamepadManager::destroy);
}

}  // namespace gx::input::gamepad
