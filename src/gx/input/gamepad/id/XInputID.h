#pragma once

#include <cstdint>

#include "gx/input/gamepad/GxGamepadAnalogStick.h"
#include "runtime/Ref.h"

namespace gx::input::gamepad::id {

// Raw ids of XInput controllers (also used for models that are not
// recognised). Button ids and axis indices are separate number spaces.
class XInputID {
 public:
  XInputID() = delete;

  // Buttons.
  static constexpr std::int32_t A = 0;
  static constexpr std::int32_t B = 1;
  static constexpr std::int32_t X = 2;
  static constexpr std::int32_t Y = 3;
  static constexpr std::int32_t LB = 4;
  static constexpr std::int32_t RB = 5;
  static constexpr std::int32_t BACK = 6;
  static constexpr std::int32_t START = 7;
  static constexpr std::int32_t LEFT_STICK_CLICK = 8;
  static constexpr std::int32_t RIGHT_STICK_CLICK = 9;
  static constexpr std::int32_t GUIDE = 10;
  static constexpr std::int32_t DPAD_UP = 11;
  static constexpr std::int32_t DPAD_DOWN = 12;
  static constexpr std::int32_t DPAD_LEFT = 13;
  static constexpr std::int32_t DPAD_RIGHT = 14;
  // Trigger axes.
  static constexpr std::int32_t LEFT_TRIGGER = 2;
  static constexpr std::int32_t RIGHT_TRIGGER = 5;

  // Made once by initStatics, at start-up before any gamepad exists, and
  // shared by every mapping of the model.
  // Axes (0, 1) and (3, 4).
  static inline Ref<GxGamepadAnalogStick> LEFT_ANALOG_STICK;
  static inline Ref<GxGamepadAnalogStick> RIGHT_ANALOG_STICK;

  static void initStatics();
};

}  // namespace gx::input::gamepad::id
