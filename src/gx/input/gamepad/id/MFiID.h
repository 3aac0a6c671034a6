#pragma once

#include <cstdint>

#include "gx/input/gamepad/GxGamepadAnalogStick.h"
#include "runtime/Ref.h"

namespace gx::input::gamepad::id {

// Raw ids of MFi controllers.
class MFiID {
 public:
  MFiID() = delete;

  // Buttons.
  static constexpr std::int32_t A = 6;
  static constexpr std::int32_t B = 7;
  static constexpr std::int32_t X = 8;
  static constexpr std::int32_t Y = 9;
  static constexpr std::int32_t LB = 15;
  static constexpr std::int32_t RB = 16;
  static constexpr std::int32_t BACK = 10;
  static constexpr std::int32_t START = 12;
  static constexpr std::int32_t LEFT_STICK_CLICK = 13;
  static constexpr std::int32_t RIGHT_STICK_CLICK = 14;
  static constexpr std::int32_t GUIDE = 11;
  static constexpr std::int32_t DPAD_UP = 17;
  static constexpr std::int32_t DPAD_DOWN = 18;
  static constexpr std::int32_t DPAD_LEFT = 19;
  static constexpr std::int32_t DPAD_RIGHT = 20;
  // Trigger axes.
  static constexpr std::int32_t LEFT_TRIGGER = 4;
  static constexpr std::int32_t RIGHT_TRIGGER = 5;

  // Made once by initStatics, at start-up before any gamepad exists, and
  // shared by every mapping of the model.
  // Axes (0, 1) and (2, 3).
  static inline Ref<GxGamepadAnalogStick> LEFT_ANALOG_STICK;
  static inline Ref<GxGamepadAnalogStick> RIGHT_ANALOG_STICK;

  static void initStatics();
};

}  // namespace gx::input::gamepad::id
