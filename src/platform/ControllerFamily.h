#pragma once

#include <cstdint>

namespace platform {

// The controller families the platform tells apart. A family's value is the
// number "deviceAdded" carries, and the device's other events come in the
// family's raw-id layout (JoystickLayout). OTHER covers controllers of no
// recognised family, reported in the XInput layout, and plain joysticks,
// reported with their own numbers.
enum class ControllerFamily : std::int32_t {
  XINPUT = 0,
  OTHER = 1,
  PS4 = 2,
  OUYA = 3,
  MAYFLASH_WII_REMOTE = 4,
  WII_REMOTE = 5,
};

// A controller's buttons and axes by position, as the window system names
// them (the numbering of SDL's game controllers): A is the bottom face
// button, Y the top one.
enum class ControllerButton : std::int32_t {
  A,
  B,
  X,
  Y,
  BACK,
  GUIDE,
  START,
  LEFT_STICK,
  RIGHT_STICK,
  LEFT_SHOULDER,
  RIGHT_SHOULDER,
  DPAD_UP,
  DPAD_DOWN,
  DPAD_LEFT,
  DPAD_RIGHT,
  COUNT
};

enum class ControllerAxis : std::int32_t {
  LEFT_X,
  LEFT_Y,
  RIGHT_X,
  RIGHT_Y,
  LEFT_TRIGGER,
  RIGHT_TRIGGER,
  COUNT
};

}  // namespace platform
