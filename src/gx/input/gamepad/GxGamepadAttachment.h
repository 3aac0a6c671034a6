#pragma once

#include "gx/input/gamepad/EnumNames.h"

namespace gx::input::gamepad {

// The extension plugged into a Wii remote; only the two Wii remote mappings
// act on it.
#define GX_GAMEPAD_ATTACHMENTS(V) V(WII_NUNCHUCK) V(WII_CLASSIC_CONTROLLER) V(NONE)

enum class GxGamepadAttachment { GX_GAMEPAD_ATTACHMENTS(GX_ENUM_VALUE) };

inline constexpr const char* kGxGamepadAttachmentNames[] = {GX_GAMEPAD_ATTACHMENTS(GX_ENUM_NAME)};

inline const char* nameOf(GxGamepadAttachment value) {
  return enumName(kGxGamepadAttachmentNames, value);
}

}  // namespace gx::input::gamepad
