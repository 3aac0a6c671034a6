/*
 * Fills the model's three shared stick records, with the cross pressing buttons 14 to 17.
 */
#include "gx/input/gamepad/id/WiiRemoteID.h"

#include "gx/input/gamepad/id/WiiRemoteSticks.h"

namespace gx::input::gamepad::id {

void WiiRemoteID::initStatics() {
  makeWiiRemoteSticks<WiiRemoteID>();
}

}  // namespace gx::input::gamepad::id
