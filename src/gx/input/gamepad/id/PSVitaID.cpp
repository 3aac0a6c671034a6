/*
 * Creates both stick records on axes 0 to 3; the model's ids include no trigger axes.
 */
#include "gx/input/gamepad/id/PSVitaID.h"
#include "runtime/Make.h"

namespace gx::input::gamepad::id {

void PSVitaID::initStatics() {
  LEFT_ANALOG_STICK = make<GxGamepadAnalogStick>(0, 1);
  RIGHT_ANALOG_STICK = make<GxGamepadAnalogStick>(2, 3);
}

}  // namespace gx::input::gamepad::id
