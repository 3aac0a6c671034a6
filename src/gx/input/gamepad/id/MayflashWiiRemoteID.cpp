/*
 * Fills the model's three shared stick records, with the cross pressing buttons 22 to 25.
 */
#include "gx/input/gamepad/id/MayflashWiiRemoteID.h"

#include "gx/input/gamepad/id/WiiRemoteSticks.h"

namespace gx::input::gamepad::id {

void MayflashWiiRemoteID::initStatics() {
  makeWiiRemoteSticks<MayflashWiiRemoteID>();
}

}  // namespace gx::input::gamepad::id
