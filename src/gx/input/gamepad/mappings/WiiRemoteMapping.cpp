#include "gx/input/gamepad/mappings/WiiRemoteMapping.h"

#include "gx/input/gamepad/GxGamepadInputID.h"
#include "gx/input/gamepad/id/WiiRemoteID.h"
#include "gx/input/gamepad/mappings/ModelTables.h"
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

const MappingTable& WiiRemoteMapping::table() const {
  switch (attachment) {
    case Attachment::WII_NUNCHUCK:
      return ModelTables::WII_NUNCHUK;
    case Attachment::WII_CLASSIC_CONTROLLER:
      return ModelTables::WII_CLASSIC_CONTROLLER;
    default:
      return ModelTables::WII_DEFAULT;
  }
}

std::int32_t WiiRemoteMapping::getID(std::int32_t rawID) const {
  return table().getID(rawID);
}

std::int32_t WiiRemoteMapping::getRawID(std::int32_t id) const {
  return table().getRawID(id);
}

bool WiiRemoteMapping::isAxisForMotion(std::int32_t axisIndex) const {
  if (attachment == Attachment::WII_CLASSIC_CONTROLLER) return false;
  return axisIndex == WiiRemoteID::REMOTE_TILT_PITCH || axisIndex == WiiRemoteID::REMOTE_TILT_ROLL;
}

bool WiiRemoteMapping::isAxisFlipped(std::int32_t axisIndex) const {
  return axisIndex == WiiRemoteID::REMOTE_NULL_AXIS;
}
std::int32_t WiiRemoteMapping::axisIndexToRawID(std::int32_t axisIndex) const {
  // The cross drives its own axis buttons; any axis of no stick (tilt, the
  // null axis) drives none, since its number would be a real button.
  const bool cross = attachment == Attachment::NONE;
  return stickAxisToRawID(axisIndex, cross ? WiiRemoteID::REMOTE_DPAD_X : LEFT_ANALOG_STICK_FAKE_X,
                          cross ? WiiRemoteID::REMOTE_DPAD_Y : LEFT_ANALOG_STICK_FAKE_Y,
                          RIGHT_ANALOG_STICK_FAKE_X, RIGHT_ANALOG_STICK_FAKE_Y);
}

std::int32_t WiiRemoteMapping::checkForFakeAxis(std::int32_t id) const {
  if (attachment == Attachment::WII_NUNCHUCK && id == GxGamepadInputID::LEFT_TRIGGER)
    return WiiRemoteID::NUNCHUK_Z;
  return -1;
}

GxGamepadAttachment WiiRemoteMapping::set_attachment(GxGamepadAttachment value) {
  leftStick = value == Attachment::NONE ? WiiRemoteID::REMOTE_DPAD : WiiRemoteID::LEFT_ANALOG_STICK;
  rightStick =
      value == Attachment::WII_CLASSIC_CONTROLLER ? WiiRemoteID::RIGHT_ANALOG_STICK : nullptr;
  return GxGamepadMapping::set_attachment(value);
}

std::int32_t WiiRemoteMapping::getIDDefault(std::int32_t rawID) const {
  return ModelTables::WII_DEFAULT.getID(rawID);
}
std::int32_t WiiRemoteMapping::getIDNunchuk(std::int32_t rawID) const {
  return ModelTables::WII_NUNCHUK.getID(rawID);
}
std::int32_t WiiRemoteMapping::getIDClassicController(std::int32_t rawID) const {
  return ModelTables::WII_CLASSIC_CONTROLLER.getID(rawID);
}
std::int32_t WiiRemoteMapping::getRawDefault(std::int32_t id) const {
  return ModelTables::WII_DEFAULT.getRawID(id);
}
std::int32_t WiiRemoteMapping::getRawNunchuk(std::int32_t id) const {
  return ModelTables::WII_NUNCHUK.getRawID(id);
}
std::int32_t WiiRemoteMapping::getRawClassicController(std::int32_t id) const {
  return ModelTables::WII_CLASSIC_CONTROLLER.getRawID(id);
}

void WiiRemoteMapping::registerClass() {
  using Self = WiiRemoteMapping;
  registerModel<Self>("gx.input.gamepad.mappings.WiiRemoteMapping")
      .method("getIDDefault", &Self::getIDDefault)
      .method("getIDNunchuk", &Self::getIDNunchuk)
      .method("getIDClassicController", &Self::getIDClassicController)
      .method("getRawDefault", &Self::getRawDefault)
      .method("getRawNunchuk", &Self::getRawNunchuk)
      .method("getRawClassicController", &Self::getRawClassicController);
}

}  // namespace gx::input::gamepad::mappings
