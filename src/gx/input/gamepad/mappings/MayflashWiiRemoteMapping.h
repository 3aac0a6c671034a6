#pragma once

#include <cstdint>

#include "gx/input/gamepad/mappings/GxGamepadMapping.h"

namespace gx::input::gamepad::mappings {

class MappingTable;

// The mapping of the Wii remote through the Mayflash adapter, alone or with
// the nunchuk or the classic controller; its tables, sticks and triggers
// follow the attachment. It reports a pointer position.
class MayflashWiiRemoteMapping : public GxGamepadMapping {
  GX_CLASS(MayflashWiiRemoteMapping, GxGamepadMapping)
 public:
  // The raw buttons the cross and the stick axes drive when read as buttons.
  static constexpr std::int32_t REMOTE_DPAD_X = 16;
  static constexpr std::int32_t REMOTE_DPAD_Y = 17;
  static constexpr std::int32_t LEFT_ANALOG_STICK_FAKE_X = 18;
  static constexpr std::int32_t LEFT_ANALOG_STICK_FAKE_Y = 19;
  static constexpr std::int32_t RIGHT_ANALOG_STICK_FAKE_X = 20;
  static constexpr std::int32_t RIGHT_ANALOG_STICK_FAKE_Y = 21;

  void initValues() override;
  std::int32_t getID(std::int32_t rawID) const override;
  std::int32_t getRawID(std::int32_t id) const override;
  std::int32_t axisIndexToRawID(std::int32_t axisIndex) const override;
  std::int32_t checkForFakeAxis(std::int32_t id) const override;
  // Also chooses the sticks: the cross for the remote alone, the extension's
  // stick(s) otherwise.
  GxGamepadAttachment set_attachment(GxGamepadAttachment value) override;

  // The tables of each attachment.
  std::int32_t getIDDefault(std::int32_t rawID) const;
  std::int32_t getIDNunchuk(std::int32_t rawID) const;
  std::int32_t getIDClassicController(std::int32_t rawID) const;
  std::int32_t getRawDefault(std::int32_t id) const;
  std::int32_t getRawNunchuk(std::int32_t id) const;
  std::int32_t getRawClassicController(std::int32_t id) const;

  static void registerClass();

 private:
  const MappingTable& table() const;
};

}  // namespace gx::input::gamepad::mappings
