#include "gx/input/gamepad/mappings/WiiRemoteMapping.h"

#include "gx/input/gamepad/GxGamepadInputID.h"
#include "runtime/ClassBuilder.h"

namespace gx::input::gamepad::mappings {

using id::WiiRemoteID;
using Attachment = GxGamepadAttachment;

void WiiRemoteMapping::initValues() {
  supportsMotion = true;
  // The sticks of the attachment in force (the remote alone unless one was
  // given), so the remote's cross works from the start.
  set_attachment(attachment);
}

bool WiiRemoteMapping::isAxisForMotion(std::int32_t axisIndex) const {
  if (attachment == Attachment::WII_CLASSIC_CONTROLLER) return false;
  return axisIndex == WiiRemoteID::REMOTE_TILT_PITCH || axisIndex == WiiRemoteID::REMOTE_TILT_ROLL;
}

bool WiiRemoteMapping::isAxisFlipped(std::int32_t axisIndex) const {
  return axisIndex == WiiRemoteID::REMOTE_NULL_AXIS;
}

std::int32_t WiiRemoteMapping::checkForFakeAxis(std::int32_t id) const {
  if (attachment == Attachment::WII_NUNCHUCK && id == GxGamepadInputID::LEFT_TRIGGER)
    return WiiRemoteID::NUNCHUK_Z;
  return -1;
}

void WiiRemoteMapping::registerClass() {
  registerWiiModel("gx.input.gamepad.mappings.WiiRemoteMapping");
}

}  // namespace gx::input::gamepad::mappings
