#pragma once

#include <cstdint>

#include "gx/input/gamepad/GxGamepadAnalogStick.h"
#include "runtime/Ref.h"

namespace gx::input::gamepad::id {

// Raw ids of PlayStation 4 controllers. Button ids and axis indices are
// separate number spaces (button 3 is TRIANGLE, axis 3 is L2).
class PS4ID {
 public:
  PS4ID() = delete;

  // Buttons.
  static constexpr std::int32_t SQUARE = 0;
  static constexpr std::int32_t X = 1;
  static constexpr std::int32_t CIRCLE = 2;
  static constexpr std::int32_t TRIANGLE = 3;
  static constexpr std::int32_t L1 = 4;
  static constexpr std::int32_t R1 = 5;
  static constexpr std::int32_t SHARE = 8;
  static constexpr std::int32_t OPTIONS = 9;
  static constexpr std::int32_t LEFT_STICK_CLICK = 10;
  static constexpr std::int32_t RIGHT_STICK_CLICK = 11;
  static constexpr std::int32_t PS = 12;
  static constexpr std::int32_t TOUCHPAD_CLICK = 13;
  // Trigger axes.
  static constexpr std::int32_t L2 = 3;
  static constexpr std::int32_t R2 = 4;
  // D-pad buttons.
  static constexpr std::int32_t DPAD_LEFT = 15;
  static constexpr std::int32_t DPAD_RIGHT = 16;
  static constexpr std::int32_t DPAD_DOWN = 17;
  static constexpr std::int32_t DPAD_UP = 18;

  // Made once by initStatics, at start-up before any gamepad exists, and
  // shared by every mapping of the model.
  // Axes (0, 1) and (2, 5).
  static inline Ref<GxGamepadAnalogStick> LEFT_ANALOG_STICK;
  static inline Ref<GxGamepadAnalogStick> RIGHT_ANALOG_STICK;

  static void initStatics();
};

}  // namespace gx::input::gamepad::id
