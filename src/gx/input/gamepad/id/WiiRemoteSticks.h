#pragma once

#include "gx/input/gamepad/GxAnalogToDigitalMode.h"
#include "gx/input/gamepad/GxGamepadAnalogStick.h"
#include "runtime/Make.h"

namespace gx::input::gamepad::id {

// The stick records both Wii remote models make the same way over their own
// ids: the remote's cross on axes (0, 1) pressing its d-pad buttons beyond
// 0.5, and the extension's sticks on axes (0, 1) and (2, 3).
template <class Ids>
void makeWiiRemoteSticks() {
  Ids::REMOTE_DPAD = make<GxGamepadAnalogStick>(
      0, 1,
      GxGamepadAnalogStick::Settings{Ids::REMOTE_DPAD_UP, Ids::REMOTE_DPAD_DOWN,
                                     Ids::REMOTE_DPAD_LEFT, Ids::REMOTE_DPAD_RIGHT, 0.5,
                                     GxAnalogToDigitalMode::ONLY_DIGITAL});
  Ids::LEFT_ANALOG_STICK = make<GxGamepadAnalogStick>(0, 1);
  Ids::RIGHT_ANALOG_STICK = make<GxGamepadAnalogStick>(2, 3);
}

}  // namespace gx::input::gamepad::id
