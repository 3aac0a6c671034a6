#include "gx/input/gamepad/id/MayflashWiiRemoteID.h"
#include "runtime/Make.h"

namespace gx::input::gamepad::id {

void MayflashWiiRemoteID::initStatics() {
  REMOTE_DPAD = make<GxGamepadAnalogStick>(
      0, 1,
      GxGamepadAnalogStick::Settings{REMOTE_DPAD_UP, REMOTE_DPAD_DOWN, REMOTE_DPAD_LEFT,
                                     REMOTE_DPAD_RIGHT, 0.5, GxAnalogToDigitalMode::ONLY_DIGITAL});
  LEFT_ANALOG_STICK = make<GxGamepadAnalogStick>(0, 1);
  RIGHT_ANALOG_STICK = make<GxGamepadAnalogStick>(2, 3);
}

}  // namespace gx::input::gamepad::id
