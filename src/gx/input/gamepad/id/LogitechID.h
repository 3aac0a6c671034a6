#pragma once

#include <cstdint>

#include "gx/input/gamepad/GxGamepadAnalogStick.h"
#include "runtime/Ref.h"

namespace gx::input::gamepad::id {

// Raw ids of Logitech controllers. The guide button's id, -5, is never
// reported, so that button never reads as pressed.
class LogitechID {
 public:
  LogitechID() = delete;

  // Buttons.
  static constexpr std::int32_t ONE = 0;
  static constexpr std::int32_t TWO = 1;
  static constexpr std::int32_t THREE = 2;
  static constexpr std::int32_t FOUR = 3;
  static constexpr std::int32_t FIVE = 4;
  static constexpr std::int32_t SIX = 5;
  static constexpr std::int32_t SEVEN = 6;
  static constexpr std::int32_t EIGHT = 7;
  static constexpr std::int32_t NINE = 8;
  static constexpr std::int32_t TEN = 9;
  static constexpr std::int32_t LEFT_STICK_CLICK = 10;
  static constexpr std::int32_t RIGHT_STICK_CLICK = 11;
  static constexpr std::int32_t DPAD_UP = 16;
  static constexpr std::int32_t DPAD_DOWN = 17;
  static constexpr std::int32_t DPAD_LEFT = 18;
  static constexpr std::int32_t DPAD_RIGHT = 19;
  // The guide button.
  static constexpr std::int32_t LOGITECH = -5;

  // Made once by initStatics, at start-up before any gamepad exists, and
  // shared by every mapping of the model.
  // Axes (0, 1) and (2, 3).
  static inline Ref<GxGamepadAnalogStick> LEFT_ANALOG_STICK;
  static inline Ref<GxGamepadAnalogStick> RIGHT_ANALOG_STICK;

  static void initStatics();
};

}  // namespace gx::input::gamepad::id
