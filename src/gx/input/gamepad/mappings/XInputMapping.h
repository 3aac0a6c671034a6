#pragma once

#include <cstdint>

#include "gx/input/gamepad/mappings/GxGamepadMapping.h"

namespace gx::input::gamepad::mappings {

// The mapping of XInput controllers, also used for unrecognised models.
class XInputMapping : public GxGamepadMapping {
  GX_CLASS(XInputMapping, GxGamepadMapping)
 public:
  // The raw buttons the stick and trigger axes drive when read as buttons.
  static constexpr std::int32_t LEFT_ANALOG_STICK_FAKE_X = 15;
  static constexpr std::int32_t LEFT_ANALOG_STICK_FAKE_Y = 16;
  static constexpr std::int32_t RIGHT_ANALOG_STICK_FAKE_X = 17;
  static constexpr std::int32_t RIGHT_ANALOG_STICK_FAKE_Y = 18;
  static constexpr std::int32_t LEFT_TRIGGER_FAKE = 19;
  static constexpr std::int32_t RIGHT_TRIGGER_FAKE = 20;

  void initValues() override;
  std::int32_t getID(std::int32_t rawID) const override;
  std::int32_t getRawID(std::int32_t id) const override;
  std::int32_t axisIndexToRawID(std::int32_t axisIndex) const override;

  static void registerClass();
};

}  // namespace gx::input::gamepad::mappings
