#pragma once

#include "gx/input/gamepad/EnumNames.h"

namespace gx::input::gamepad {

// How a gamepad cuts stick values by its dead zone: each axis by itself, or
// the length of the stick's (x, y) vector.
#define GX_GAMEPAD_DEAD_ZONE_MODES(V) V(INDEPENDENT_AXES) V(CIRCULAR)

enum class GxGamepadDeadZoneMode { GX_GAMEPAD_DEAD_ZONE_MODES(GX_ENUM_VALUE) };

inline constexpr const char* kGxGamepadDeadZoneModeNames[] = {
    GX_GAMEPAD_DEAD_ZONE_MODES(GX_ENUM_NAME)};

inline const char* nameOf(GxGamepadDeadZoneMode value) {
  return enumName(kGxGamepadDeadZoneModeNames, value);
}

}  // namespace gx::input::gamepad
