#pragma once

#include <cstdint>

#include "gx/input/gamepad/mappings/GxGamepadMapping.h"

namespace gx::input::gamepad::mappings {

// The mapping of PlayStation 4 controllers.
class PS4Mapping : public GxGamepadMapping {
  GX_CLASS(PS4Mapping, GxGamepadMapping)
 public:
  // The raw buttons the stick and trigger axes drive when read as buttons.
  static constexpr std::int32_t LEFT_ANALOG_STICK_FAKE_X = 21;
  static constexpr std::int32_t LEFT_ANALOG_STICK_FAKE_Y = 22;
  static constexpr std::int32_t RIGHT_ANALOG_STICK_FAKE_X = 23;
  static constexpr std::int32_t RIGHT_ANALOG_STICK_FAKE_Y = 24;
  static constexpr std::int32_t LEFT_TRIGGER_FAKE = 25;
  static constexpr std::int32_t RIGHT_TRIGGER_FAKE = 26;

  void initValues() override;
  std::int32_t getID(std::int32_t rawID) const override;
  std::int32_t getRawID(std::int32_t id) const override;
  std::int32_t axisIndexToRawID(std::int32_t axisIndex) const override;

  static void registerClass();
};

}  // namespace gx::input::gamepad::mappings
