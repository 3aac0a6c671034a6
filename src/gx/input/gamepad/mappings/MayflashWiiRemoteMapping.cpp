#include "gx/input/gamepad/mappings/MayflashWiiRemoteMapping.h"

#include "gx/input/gamepad/GxGamepadInputID.h"
#include "runtime/ClassBuilder.h"

namespace gx::input::gamepad::mappings {

using id::MayflashWiiRemoteID;
using Attachment = GxGamepadAttachment;

void MayflashWiiRemoteMapping::initValues() {
  supportsPointer = true;
  // The sticks of the attachment in force (the remote alone unless one was
  // given), so the remote's cross works from the start.
  set_attachment(attachment);
}

std::int32_t MayflashWiiRemoteMapping::checkForFakeAxis(std::int32_t id) const {
  if (attachment == Attachment::WII_NUNCHUCK && id == GxGamepadInputID::LEFT_TRIGGER)
    return MayflashWiiRemoteID::NUNCHUK_Z;
  if (attachment == Attachment::WII_CLASSIC_CONTROLLER) {
    if (id == GxGamepadInputID::LEFT_TRIGGER) return 22;
    if (id == GxGamepadInputID::RIGHT_TRIGGER) return 23;
  }
  return -1;
}

void MayflashWiiRemoteMapping::registerClass() {
  registerWiiModel("gx.input.gamepad.mappings.MayflashWiiRemoteMapping");
}

}  // namespace gx::input::gamepad::mappings
