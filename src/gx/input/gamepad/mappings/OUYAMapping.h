#pragma once

#include <cstdint>

#include "gx/input/gamepad/mappings/GxGamepadMapping.h"

namespace gx::input::gamepad::mappings {

// The mapping of OUYA controllers; its triggers are read as the buttons 8
// and 9.
class OUYAMapping : public GxGamepadMapping {
  GX_CLASS(OUYAMapping, GxGamepadMapping)
 public:
  // The raw buttons the stick axes drive when read as buttons.
  static constexpr std::int32_t LEFT_ANALOG_STICK_FAKE_X = 19;
  static constexpr std::int32_t LEFT_ANALOG_STICK_FAKE_Y = 20;
  static constexpr std::int32_t RIGHT_ANALOG_STICK_FAKE_X = 21;
  static constexpr std::int32_t RIGHT_ANALOG_STICK_FAKE_Y = 22;

  void initValues() override;
  std::int32_t getID(std::int32_t rawID) const override;
  std::int32_t getRawID(std::int32_t id) const override;
  std::int32_t axisIndexToRawID(std::int32_t axisIndex) const override;

  static void registerClass();
};

}  // namespace gx::input::gamepad::mappings
