#pragma once

#include <cstdint>

#include "gx/input/gamepad/mappings/GxGamepadMapping.h"

namespace gx::input::gamepad::mappings {

// The mapping of Logitech controllers; its triggers are the buttons SEVEN
// and EIGHT.
class LogitechMapping : public GxGamepadMapping {
  GX_CLASS(LogitechMapping, GxGamepadMapping)
 public:
  // The raw buttons the stick axes drive when read as buttons.
  static constexpr std::int32_t LEFT_ANALOG_STICK_FAKE_X = 20;
  static constexpr std::int32_t LEFT_ANALOG_STICK_FAKE_Y = 21;
  static constexpr std::int32_t RIGHT_ANALOG_STICK_FAKE_X = 22;
  static constexpr std::int32_t RIGHT_ANALOG_STICK_FAKE_Y = 23;

  void initValues() override;
  std::int32_t getID(std::int32_t rawID) const override;
  std::int32_t getRawID(std::int32_t id) const override;
  std::int32_t axisIndexToRawID(std::int32_t axisIndex) const override;

  static void registerClass();
};

}  // namespace gx::input::gamepad::mappings
