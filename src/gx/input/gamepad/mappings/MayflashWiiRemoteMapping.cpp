#include "gx/input/gamepad/mappings/MayflashWiiRemoteMapping.h"

#include "gx/input/gamepad/GxGamepadInputID.h"
#include "gx/input/gamepad/id/MayflashWiiRemoteID.h"
#include "gx/input/gamepad/mappings/ModelTables.h"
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

const MappingTable& MayflashWiiRemoteMapping::table() const {
  switch (attachment) {
    case Attachment::WII_NUNCHUCK:
      return ModelTables::MAYFLASH_NUNCHUK;
    case Attachment::WII_CLASSIC_CONTROLLER:
      return ModelTables::MAYFLASH_CLASSIC_CONTROLLER;
    default:
      return ModelTables::MAYFLASH_DEFAULT;
  }
}

std::int32_t MayflashWiiRemoteMapping::getID(std::int32_t rawID) const {
  return table().getID(rawID);
}

std::int32_t MayflashWiiRemoteMapping::getRawID(std::int32_t id) const {
  return table().getRawID(id);
}
std::int32_t MayflashWiiRemoteMapping::axisIndexToRawID(std::int32_t axisIndex) const {
  // The cross drives its own axis buttons; any axis of no stick drives none,
  // since its number would be a real button.
  const bool cross = attachment == Attachment::NONE;
  return stickAxisToRawID(axisIndex, cross ? REMOTE_DPAD_X : LEFT_ANALOG_STICK_FAKE_X,
                          cross ? REMOTE_DPAD_Y : LEFT_ANALOG_STICK_FAKE_Y,
                          RIGHT_ANALOG_STICK_FAKE_X, RIGHT_ANALOG_STICK_FAKE_Y);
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

GxGamepadAttachment MayflashWiiRemoteMapping::set_attachment(GxGamepadAttachment value) {
  leftStick = value == Attachment::NONE ? MayflashWiiRemoteID::REMOTE_DPAD
                                        : MayflashWiiRemoteID::LEFT_ANALOG_STICK;
  rightStick = value == Attachment::WII_CLASSIC_CONTROLLER ? MayflashWiiRemoteID::RIGHT_ANALOG_STICK
                                                           : nullptr;
  return GxGamepadMapping::set_attachment(value);
}

std::int32_t MayflashWiiRemoteMapping::getIDDefault(std::int32_t rawID) const {
  return ModelTables::MAYFLASH_DEFAULT.getID(rawID);
}
std::int32_t MayflashWiiRemoteMapping::getIDNunchuk(std::int32_t rawID) const {
  return ModelTables::MAYFLASH_NUNCHUK.getID(rawID);
}
std::int32_t MayflashWiiRemoteMapping::getIDClassicController(std::int32_t rawID) const {
  return ModelTables::MAYFLASH_CLASSIC_CONTROLLER.getID(rawID);
}
std::int32_t MayflashWiiRemoteMapping::getRawDefault(std::int32_t id) const {
  return ModelTables::MAYFLASH_DEFAULT.getRawID(id);
}
std::int32_t MayflashWiiRemoteMapping::getRawNunchuk(std::int32_t id) const {
  return ModelTables::MAYFLASH_NUNCHUK.getRawID(id);
}
std::int32_t MayflashWiiRemoteMapping::getRawClassicController(std::int32_t id) const {
  return ModelTables::MAYFLASH_CLASSIC_CONTROLLER.getRawID(id);
}

void MayflashWiiRemoteMapping::registerClass() {
  using Self = MayflashWiiRemoteMapping;
  registerModel<Self>("gx.input.gamepad.mappings.MayflashWiiRemoteMapping")
      .method("getIDDefault", &Self::getIDDefault)
      .method("getIDNunchuk", &Self::getIDNunchuk)
      .method("getIDClassicController", &Self::getIDClassicController)
      .method("getRawDefault", &Self::getRawDefault)
      .method("getRawNunchuk", &Self::getRawNunchuk)
      .method("getRawClassicController", &Self::getRawClassicController);
}

}  // namespace gx::input::gamepad::mappings
