#pragma once

#include "gx/input/gamepad/EnumNames.h"

namespace gx::input::gamepad {

// The controller model of a gamepad; it chooses the gamepad's mapping
// (UNKNOWN reads through the XInput mapping).
#define GX_GAMEPAD_MODELS(V) \
  V(LOGITECH)                \
  V(OUYA) V(PS4) V(PSVITA) V(XINPUT) V(MAYFLASH_WII_REMOTE) V(WII_REMOTE) V(MFI) V(UNKNOWN)

enum class GxGamepadModel { GX_GAMEPAD_MODELS(GX_ENUM_VALUE) };

inline constexpr const char* kGxGamepadModelNames[] = {GX_GAMEPAD_MODELS(GX_ENUM_NAME)};

inline const char* nameOf(GxGamepadModel value) {
  return enumName(kGxGamepadModelNames, value);
}

}  // namespace gx::input::gamepad
