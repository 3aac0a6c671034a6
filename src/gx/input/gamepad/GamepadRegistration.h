#pragma once

namespace gx::input::gamepad {

// Registers the gamepad classes and enums by name and makes the raw-id
// tables' stick records. Run once at start-up, after the input classes and
// before any gamepad exists.
void registerGamepadClasses();

}  // namespace gx::input::gamepad
