#pragma once

#include <cstdint>

#include "gx/input/gamepad/mappings/GxGamepadMapping.h"

namespace gx::input::gamepad::mappings {

class MappingTable;

// The mapping of the Wii remote, alone or with the nunchuk or the classic
// controller; its tables, sticks, motion axes and trigger follow the
// attachment. The remote reports tilt (motion) axes.
class WiiRemoteMapping : public GxGamepadMapping {
  GX_CLASS(WiiRemoteMapping, GxGamepadMapping)
 public:
  // The raw buttons the stick axes drive when read as buttons.
  static constexpr std::int32_t LEFT_ANALOG_STICK_FAKE_X = 20;
  static constexpr std::int32_t LEFT_ANALOG_STICK_FAKE_Y = 21;
  static constexpr std::int32_t RIGHT_ANALOG_STICK_FAKE_X = 22;
  static constexpr std::int32_t RIGHT_ANALOG_STICK_FAKE_Y = 23;

  void initValues() override;
  std::int32_t getID(std::int32_t rawID) const override;
  std::int32_t getRawID(std::int32_t id) const override;
  bool isAxisForMotion(std::int32_t axisIndex) const override;
  bool isAxisFlipped(std::int32_t axisIndex) const override;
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
