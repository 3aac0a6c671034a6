#pragma once

#include <cstdint>

#include "gx/input/gamepad/GxGamepadAnalogStick.h"
#include "runtime/Ref.h"

namespace gx::input::gamepad::id {

// Raw ids of the PlayStation Vita.
class PSVitaID {
 public:
  PSVitaID() = delete;

  // Buttons.
  static constexpr std::int32_t X = 6;
  static constexpr std::int32_t CIRCLE = 7;
  static constexpr std::int32_t SQUARE = 8;
  static constexpr std::int32_t TRIANGLE = 9;
  static constexpr std::int32_t SELECT = 10;
  static constexpr std::int32_t START = 12;
  static constexpr std::int32_t L = 15;
  static constexpr std::int32_t R = 16;
  static constexpr std::int32_t DPAD_UP = 17;
  static constexpr std::int32_t DPAD_DOWN = 18;
  static constexpr std::int32_t DPAD_LEFT = 19;
  static constexpr std::int32_t DPAD_RIGHT = 20;

  // Made once by initStatics, at start-up before any gamepad exists, and
  // shared by every mapping of the model.
  // Axes (0, 1) and (2, 3).
  static inline Ref<GxGamepadAnalogStick> LEFT_ANALOG_STICK;
  static inline Ref<GxGamepadAnalogStick> RIGHT_ANALOG_STICK;

  static void initStatics();
};

}  // namespace gx::input::gamepad::id
