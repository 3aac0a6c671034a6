/*
 * Creates both stick records, the right one on axes 3 and 4 because 2 and 5 are the triggers.
 */
#include "gx/input/gamepad/id/XInputID.h"
#include "runtime/Make.h"

namespace gx::input::gamepad::id {

void XInputID::initStatics() {
  LEFT_ANALOG_STICK = make<GxGamepadAnalogStick>(0, 1);
  RIGHT_ANALOG_STICK = make<GxGamepadAnalogStick>(3, 4);
}

}  // namespace gx::input::gamepad::id
