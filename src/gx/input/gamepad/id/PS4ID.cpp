/*
 * Creates both stick records, the right one on axes 2 and 5 because 3 and 4 are the triggers.
 */
#include "gx/input/gamepad/id/PS4ID.h"
#include "runtime/Make.h"

namespace gx::input::gamepad::id {

void PS4ID::initStatics() {
  LEFT_ANALOG_STICK = make<GxGamepadAnalogStick>(0, 1);
  RIGHT_ANALOG_STICK = make<GxGamepadAnalogStick>(2, 5);
}

}  // namespace gx::input::gamepad::id
