#pragma once

#include "gx/input/gamepad/EnumNames.h"

namespace gx::input::gamepad::mappings {

// The type of a mapping's manufacturer field, which nothing sets.
#define GX_GAMEPAD_MANUFACTURERS(V) V(PluginHost) V(DesktopHost) V(Unknown)

enum class Manufacturer { GX_GAMEPAD_MANUFACTURERS(GX_ENUM_VALUE) };

inline constexpr const char* kManufacturerNames[] = {GX_GAMEPAD_MANUFACTURERS(GX_ENUM_NAME)};

inline const char* nameOf(Manufacturer value) {
  return enumName(kManufacturerNames, value);
}

}  // namespace gx::input::gamepad::mappings
