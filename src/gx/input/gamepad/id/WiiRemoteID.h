#pragma once

#include <cstdint>

#include "gx/input/gamepad/GxGamepadAnalogStick.h"
#include "runtime/Ref.h"

namespace gx::input::gamepad::id {

// Raw ids of the Wii remote, alone and with either extension (the mapping
// picks the group by its attachment). The remote's cross is reported as the
// axes 0 and 1; the REMOTE_DPAD stick turns them into the four d-pad buttons.
class WiiRemoteID {
 public:
  WiiRemoteID() = delete;

  // Buttons of the remote alone.
  static constexpr std::int32_t REMOTE_ONE = 0;
  static constexpr std::int32_t REMOTE_TWO = 1;
  static constexpr std::int32_t REMOTE_A = 2;
  static constexpr std::int32_t REMOTE_B = 3;
  static constexpr std::int32_t REMOTE_PLUS = 4;
  static constexpr std::int32_t REMOTE_MINUS = 5;
  static constexpr std::int32_t REMOTE_HOME = 6;
  // Buttons with the nunchuk attached.
  static constexpr std::int32_t NUNCHUK_A = 0;
  static constexpr std::int32_t NUNCHUK_B = 1;
  static constexpr std::int32_t NUNCHUK_C = 2;
  static constexpr std::int32_t NUNCHUK_Z = 3;
  static constexpr std::int32_t NUNCHUK_ONE = 4;
  static constexpr std::int32_t NUNCHUK_TWO = 5;
  static constexpr std::int32_t NUNCHUK_PLUS = 6;
  static constexpr std::int32_t NUNCHUK_MINUS = 7;
  static constexpr std::int32_t NUNCHUK_HOME = 8;
  // Buttons with the classic controller attached.
  static constexpr std::int32_t CLASSIC_A = 0;
  static constexpr std::int32_t CLASSIC_B = 1;
  static constexpr std::int32_t CLASSIC_Y = 2;
  static constexpr std::int32_t CLASSIC_X = 3;
  static constexpr std::int32_t CLASSIC_L = 4;
  static constexpr std::int32_t CLASSIC_R = 5;
  static constexpr std::int32_t CLASSIC_ZL = 6;
  static constexpr std::int32_t CLASSIC_ZR = 7;
  static constexpr std::int32_t CLASSIC_START = 8;
  static constexpr std::int32_t CLASSIC_SELECT = 9;
  static constexpr std::int32_t CLASSIC_HOME = 10;
  static constexpr std::int32_t CLASSIC_ONE = 11;
  static constexpr std::int32_t CLASSIC_TWO = 12;
  // Tilt axes.
  static constexpr std::int32_t REMOTE_TILT_PITCH = 2;
  static constexpr std::int32_t REMOTE_TILT_ROLL = 3;
  static constexpr std::int32_t NUNCHUK_TILT_PITCH = 3;
  static constexpr std::int32_t NUNCHUK_TILT_ROLL = 2;
  // The null axis.
  static constexpr std::int32_t REMOTE_NULL_AXIS = 4;
  static constexpr std::int32_t NUNCHUK_NULL_AXIS = 4;
  // Further ids.
  static constexpr std::int32_t LEFT_TRIGGER_FAKE = 4;
  static constexpr std::int32_t RIGHT_TRIGGER_FAKE = 5;
  // The remote's d-pad buttons, pressed through REMOTE_DPAD.
  static constexpr std::int32_t REMOTE_DPAD_UP = 14;
  static constexpr std::int32_t REMOTE_DPAD_DOWN = 15;
  static constexpr std::int32_t REMOTE_DPAD_LEFT = 16;
  static constexpr std::int32_t REMOTE_DPAD_RIGHT = 17;
  // The remote's d-pad axes read as buttons.
  static constexpr std::int32_t REMOTE_DPAD_X = 18;
  static constexpr std::int32_t REMOTE_DPAD_Y = 19;
  // The classic controller's d-pad buttons.
  static constexpr std::int32_t CLASSIC_DPAD_DOWN = 24;
  static constexpr std::int32_t CLASSIC_DPAD_UP = 25;
  static constexpr std::int32_t CLASSIC_DPAD_LEFT = 26;
  static constexpr std::int32_t CLASSIC_DPAD_RIGHT = 27;
  // The nunchuk's d-pad buttons.
  static constexpr std::int32_t NUNCHUK_DPAD_DOWN = 28;
  static constexpr std::int32_t NUNCHUK_DPAD_UP = 29;
  static constexpr std::int32_t NUNCHUK_DPAD_LEFT = 30;
  static constexpr std::int32_t NUNCHUK_DPAD_RIGHT = 31;

  // Made once by initStatics, at start-up before any gamepad exists, and
  // shared by every mapping of the model.
  // The cross: axes (0, 1), pressing REMOTE_DPAD_UP ... _RIGHT beyond 0.5.
  static inline Ref<GxGamepadAnalogStick> REMOTE_DPAD;
  // Axes (0, 1) and (2, 3).
  static inline Ref<GxGamepadAnalogStick> LEFT_ANALOG_STICK;
  static inline Ref<GxGamepadAnalogStick> RIGHT_ANALOG_STICK;

  static void initStatics();
};

}  // namespace gx::input::gamepad::id
