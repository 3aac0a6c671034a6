#pragma once

#include <cstdint>

#include "gx/input/gamepad/GxGamepadAnalogStick.h"
#include "runtime/Ref.h"

namespace gx::input::gamepad::id {

// Raw ids of OUYA controllers. The right stick's axes (11, 14) share their
// numbers with buttons; the triggers are buttons 8 and 9 and axes 17 and 18.
class OUYAID {
 public:
  OUYAID() = delete;

  // Buttons.
  static constexpr std::int32_t O = 0;
  static constexpr std::int32_t U = 3;
  static constexpr std::int32_t Y = 4;
  static constexpr std::int32_t A = 1;
  static constexpr std::int32_t LB = 6;
  static constexpr std::int32_t RB = 7;
  static constexpr std::int32_t LEFT_STICK_CLICK = 10;
  static constexpr std::int32_t RIGHT_STICK_CLICK = 11;
  static constexpr std::int32_t HOME = 2;
  static constexpr std::int32_t LEFT_TRIGGER = 8;
  static constexpr std::int32_t RIGHT_TRIGGER = 9;
  // D-pad buttons.
  static constexpr std::int32_t DPAD_LEFT = 13;
  static constexpr std::int32_t DPAD_RIGHT = 14;
  static constexpr std::int32_t DPAD_DOWN = 15;
  static constexpr std::int32_t DPAD_UP = 16;
  // Trigger axes.
  static constexpr std::int32_t LEFT_TRIGGER_ANALOG = 17;
  static constexpr std::int32_t RIGHT_TRIGGER_ANALOG = 18;

  // Made once by initStatics, at start-up before any gamepad exists, and
  // shared by every mapping of the model.
  // Axes (0, 1) and (11, 14).
  static inline Ref<GxGamepadAnalogStick> LEFT_ANALOG_STICK;
  static inline Ref<GxGamepadAnalogStick> RIGHT_ANALOG_STICK;

  static void initStatics();
};

}  // namespace gx::input::gamepad::id
