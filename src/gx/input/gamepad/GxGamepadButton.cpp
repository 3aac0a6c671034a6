/*
 * Registers the button class with the runtime as an int-ID input that is constructed from an int.
 */
#include "gx/input/gamepad/GxGamepadButton.h"
#include "runtime/ClassBuilder.h"

namespace gx::input::gamepad {

void GxGamepadButton::registerClass() {
  ClassBuilder<GxGamepadButton>("gx.input.gamepad.GxGamepadButton")
      .extends<GxInput<std::int32_t>>()
      .constructor<std::int32_t>({0});
}

}  // namespace gx::input::gamepad
