#pragma once

#include <cstdint>
#include <string>

#include "gx/input/gamepad/GxGamepadAttachment.h"
#include "gx/input/gamepad/mappings/GxGamepadMapping.h"
#include "gx/input/gamepad/mappings/MappingTable.h"

namespace gx::input::gamepad::mappings {

// What the two Wii remote mappings share, over the model's raw ids (Ids: the
// cross and stick records) and its tables (Self::TABLES: the remote alone,
// with the nunchuk, with the classic controller): the table and the sticks
// follow the attachment, and each table can be read by name. Self names the
// raw buttons its cross and stick axes drive (REMOTE_DPAD_X ...
// RIGHT_ANALOG_STICK_FAKE_Y).
template <class Self, class Ids>
class WiiRemoteMappingOf : public GxGamepadMapping {
 public:
  std::int32_t getID(std::int32_t rawID) const override { return table().getID(rawID); }
  std::int32_t getRawID(std::int32_t id) const override { return table().getRawID(id); }

  std::int32_t axisIndexToRawID(std::int32_t axisIndex) const override {
    // The cross drives its own axis buttons; any axis of no stick (tilt, the
    // null axis) drives none, since its number would be a real button.
    const bool cross = attachment == GxGamepadAttachment::NONE;
    return stickAxisToRawID(axisIndex, cross ? Self::REMOTE_DPAD_X : Self::LEFT_ANALOG_STICK_FAKE_X,
                            cross ? Self::REMOTE_DPAD_Y : Self::LEFT_ANALOG_STICK_FAKE_Y,
                            Self::RIGHT_ANALOG_STICK_FAKE_X, Self::RIGHT_ANALOG_STICK_FAKE_Y);
  }

  // Also chooses the sticks: the cross for the remote alone, the extension's
  // stick(s) otherwise.
  GxGamepadAttachment set_attachment(GxGamepadAttachment value) override {
    leftStick = value == GxGamepadAttachment::NONE ? Ids::REMOTE_DPAD : Ids::LEFT_ANALOG_STICK;
    rightStick =
        value == GxGamepadAttachment::WII_CLASSIC_CONTROLLER ? Ids::RIGHT_ANALOG_STICK : nullptr;
    return GxGamepadMapping::set_attachment(value);
  }

  // The tables of each attachment.
  std::int32_t getIDDefault(std::int32_t rawID) const { return remote().getID(rawID); }
  std::int32_t getIDNunchuk(std::int32_t rawID) const { return nunchuk().getID(rawID); }
  std::int32_t getIDClassicController(std::int32_t rawID) const { return classic().getID(rawID); }
  std::int32_t getRawDefault(std::int32_t id) const { return remote().getRawID(id); }
  std::int32_t getRawNunchuk(std::int32_t id) const { return nunchuk().getRawID(id); }
  std::int32_t getRawClassicController(std::int32_t id) const { return classic().getRawID(id); }

 protected:
  // Registers the model by name with its table readers; instantiated where
  // the class builder is complete (the model's source).
  static void registerWiiModel(const std::string& name) {
    registerModel<Self>(name)
        .method("getIDDefault", &Self::getIDDefault)
        .method("getIDNunchuk", &Self::getIDNunchuk)
        .method("getIDClassicController", &Self::getIDClassicController)
        .method("getRawDefault", &Self::getRawDefault)
        .method("getRawNunchuk", &Self::getRawNunchuk)
        .method("getRawClassicController", &Self::getRawClassicController);
  }

 private:
  static const MappingTable& remote() { return *Self::TABLES[0]; }
  static const MappingTable& nunchuk() { return *Self::TABLES[1]; }
  static const MappingTable& classic() { return *Self::TABLES[2]; }

  const MappingTable& table() const {
    switch (attachment) {
      case GxGamepadAttachment::WII_NUNCHUCK:
        return nunchuk();
      case GxGamepadAttachment::WII_CLASSIC_CONTROLLER:
        return classic();
      default:
        return remote();
    }
  }
};

}  // namespace gx::input::gamepad::mappings
