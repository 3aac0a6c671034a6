/*
 * Creates the two shared stick records; a second call would replace them with new objects.
 */
#include "gx/input/gamepad/id/OUYAID.h"
#include "runtime/Make.h"

namespace gx::input::gamepad::id {

void OUYAID::initStatics() {
  LEFT_ANALOG_STICK = make<GxGamepadAnalogStick>(0, 1);
  RIGHT_ANALOG_STICK = make<GxGamepadAnalogStick>(11, 14);
}

}  // namespace gx::input::gamepad::id
