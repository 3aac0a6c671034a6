#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace gx::input::gamepad {

// Every logical gamepad input with its value, in declaration order. NONE is
// the answer of a failed lookup and has no name in the name tables.
#define GX_GAMEPAD_INPUT_IDS(V) \
  V(ANY, -2)                    \
  V(NONE, -1)                   \
  V(A, 0)                       \
  V(B, 1)                       \
  V(X, 2)                       \
  V(Y, 3)                       \
  V(LEFT_SHOULDER, 4)           \
  V(RIGHT_SHOULDER, 5)          \
  V(BACK, 6)                    \
  V(START, 7)                   \
  V(LEFT_STICK_CLICK, 8)        \
  V(RIGHT_STICK_CLICK, 9)       \
  V(GUIDE, 10)                  \
  V(DPAD_UP, 11)                \
  V(DPAD_DOWN, 12)              \
  V(DPAD_LEFT, 13)              \
  V(DPAD_RIGHT, 14)             \
  V(LEFT_TRIGGER_BUTTON, 15)    \
  V(RIGHT_TRIGGER_BUTTON, 16)   \
  V(LEFT_TRIGGER, 17)           \
  V(RIGHT_TRIGGER, 18)          \
  V(LEFT_ANALOG_STICK, 19)      \
  V(RIGHT_ANALOG_STICK, 20)     \
  V(DPAD, 21)                   \
  V(LEFT_TRIGGER_FAKE, 22)      \
  V(RIGHT_TRIGGER_FAKE, 23)     \
  V(LEFT_STICK_FAKE, 24)        \
  V(RIGHT_STICK_FAKE, 25)       \
  V(TILT_PITCH, 26)             \
  V(TILT_ROLL, 27)              \
  V(POINTER_X, 28)              \
  V(POINTER_Y, 29)              \
  V(EXTRA_0, 30)                \
  V(EXTRA_1, 31)                \
  V(EXTRA_2, 32)                \
  V(EXTRA_3, 33)

// The controller-independent names of gamepad inputs that the engine and the
// game ask by (GxGamepadInputID::A, ::LEFT_ANALOG_STICK). Each model's mapping
// translates them to the controller's raw ids and back.
class GxGamepadInputID {
 public:
  GxGamepadInputID() = delete;

#define GX_GAMEPAD_INPUT_ID_CONSTANT(name, value) static constexpr std::int32_t name = value;
  GX_GAMEPAD_INPUT_IDS(GX_GAMEPAD_INPUT_ID_CONSTANT)
#undef GX_GAMEPAD_INPUT_ID_CONSTANT

  // The value of a name in any mix of cases; NONE for "NONE", the empty text
  // and anything that is not a name.
  static std::int32_t fromString(const std::string& name);
  // The name of a value; none for NONE and for values that have no name.
  static std::optional<std::string> toString(std::int32_t id);
};

}  // namespace gx::input::gamepad
