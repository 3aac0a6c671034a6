#pragma once

#include <cstdint>

#include "gx/input/gamepad/GxGamepadAnalogStick.h"
#include "runtime/Ref.h"

namespace gx::input::gamepad::id {

// Raw ids of the Wii remote as the Mayflash adapter reports it, for all
// attachments. The classic controller's ONE and TWO are -1: never reported.
class MayflashWiiRemoteID {
 public:
  MayflashWiiRemoteID() = delete;

  // Buttons of the remote alone.
  static constexpr std::int32_t REMOTE_ONE = 0;
  static constexpr std::int32_t REMOTE_TWO = 1;
  static constexpr std::int32_t REMOTE_A = 2;
  static constexpr std::int32_t REMOTE_B = 3;
  static constexpr std::int32_t REMOTE_MINUS = 4;
  static constexpr std::int32_t REMOTE_PLUS = 5;
  static constexpr std::int32_t REMOTE_HOME = 11;
  // Buttons with the nunchuk attached.
  static constexpr std::int32_t NUNCHUK_Z = 6;
  static constexpr std::int32_t NUNCHUK_C = 7;
  static constexpr std::int32_t NUNCHUK_DPAD_DOWN = 12;
  static constexpr std::int32_t NUNCHUK_DPAD_UP = 13;
  static constexpr std::int32_t NUNCHUK_DPAD_LEFT = 14;
  static constexpr std::int32_t NUNCHUK_DPAD_RIGHT = 15;
  static constexpr std::int32_t NUNCHUK_MINUS = 4;
  static constexpr std::int32_t NUNCHUK_PLUS = 5;
  static constexpr std::int32_t NUNCHUK_HOME = 11;
  static constexpr std::int32_t NUNCHUK_ONE = 0;
  static constexpr std::int32_t NUNCHUK_TWO = 1;
  static constexpr std::int32_t NUNCHUK_A = 2;
  static constexpr std::int32_t NUNCHUK_B = 3;
  // Buttons with the classic controller attached.
  static constexpr std::int32_t CLASSIC_Y = 0;
  static constexpr std::int32_t CLASSIC_X = 1;
  static constexpr std::int32_t CLASSIC_B = 2;
  static constexpr std::int32_t CLASSIC_A = 3;
  static constexpr std::int32_t CLASSIC_L = 4;
  static constexpr std::int32_t CLASSIC_R = 5;
  static constexpr std::int32_t CLASSIC_ZL = 6;
  static constexpr std::int32_t CLASSIC_ZR = 7;
  static constexpr std::int32_t CLASSIC_SELECT = 8;
  static constexpr std::int32_t CLASSIC_START = 9;
  static constexpr std::int32_t CLASSIC_HOME = 11;
  static constexpr std::int32_t CLASSIC_DPAD_DOWN = 12;
  static constexpr std::int32_t CLASSIC_DPAD_UP = 13;
  static constexpr std::int32_t CLASSIC_DPAD_LEFT = 14;
  static constexpr std::int32_t CLASSIC_DPAD_RIGHT = 15;
  static constexpr std::int32_t CLASSIC_ONE = -1;
  static constexpr std::int32_t CLASSIC_TWO = -1;
  // Pointer axes (nunchuk).
  static constexpr std::int32_t NUNCHUK_POINTER_X = 2;
  static constexpr std::int32_t NUNCHUK_POINTER_Y = 3;
  // Further ids.
  static constexpr std::int32_t LEFT_TRIGGER_FAKE = 4;
  static constexpr std::int32_t RIGHT_TRIGGER_FAKE = 5;
  // The remote's d-pad buttons, pressed through REMOTE_DPAD.
  static constexpr std::int32_t REMOTE_DPAD_UP = 22;
  static constexpr std::int32_t REMOTE_DPAD_DOWN = 23;
  static constexpr std::int32_t REMOTE_DPAD_LEFT = 24;
  static constexpr std::int32_t REMOTE_DPAD_RIGHT = 25;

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
