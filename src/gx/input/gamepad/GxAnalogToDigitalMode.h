#pragma once

#include "gx/input/gamepad/EnumNames.h"

namespace gx::input::gamepad {

// How a stick also acts as four direction buttons: BOTH and ONLY_DIGITAL
// make the gamepad manager press and release the stick's raw direction
// buttons as it crosses its threshold; ONLY_ANALOG (the default) does not.
#define GX_ANALOG_TO_DIGITAL_MODES(V) V(BOTH) V(ONLY_DIGITAL) V(ONLY_ANALOG)

enum class GxAnalogToDigitalMode { GX_ANALOG_TO_DIGITAL_MODES(GX_ENUM_VALUE) };

inline constexpr const char* kGxAnalogToDigitalModeNames[] = {
    GX_ANALOG_TO_DIGITAL_MODES(GX_ENUM_NAME)};

inline const char* nameOf(GxAnalogToDigitalMode value) {
  return enumName(kGxAnalogToDigitalModeNames, value);
}

}  // namespace gx::input::gamepad
