#pragma once

#include <cstdint>

#include "platform/ControllerFamily.h"

namespace platform {

struct KeyTableRow;

enum class MouseButton { LEFT, MIDDLE, RIGHT };

// Modifier keys held during a key event.
struct KeyModifiers {
  bool shift = false;
  bool control = false;
  bool alt = false;
  bool capsLock = false;
};

// Scripted input for headless runs and tests: each call queues the window
// event a real device would send, so it takes the window's own path (the
// stage's event pump and the same translation) at the next frame. Every call
// answers false when there is no window to queue for.
class InputQueue {
 public:
  InputQueue() = delete;

  // The key of the row goes down or up, with the modifiers held.
  static bool pushKey(const KeyTableRow& row, bool down, KeyModifiers modifiers = {});
  // The first key of the table with this code; false for a code no key has.
  static bool pushKey(std::int32_t keyCode, bool down, KeyModifiers modifiers = {});
  // Positions are window pixels.
  static bool pushMouseMove(std::int32_t x, std::int32_t y);
  static bool pushMouseButton(std::int32_t x, std::int32_t y, bool down,
                              MouseButton button = MouseButton::LEFT);
  // Wheel steps, positive away from the user.
  static bool pushMouseWheel(std::int32_t delta);

  // Virtual controllers (SDL's virtual joysticks): each acts as a device
  // plugged in, through SDL's own joystick path, so the platform announces,
  // reads and removes it at the next event pumps as it does a real one. The
  // handle they answer (-1 when none could be made, as without a window)
  // names them below; the calls below answer false for an unknown handle.
  // A controller of the family, introducing itself as one of that family
  // does; its buttons and axes are numbered as ControllerButton and
  // ControllerAxis.
  static std::int32_t attachController(ControllerFamily family);
  // A plain joystick that SDL knows no controller layout for.
  static std::int32_t attachJoystick(std::int32_t buttons, std::int32_t axes, std::int32_t hats);
  static bool detachController(std::int32_t handle);
  static bool setControllerButton(std::int32_t handle, std::int32_t button, bool down);
  // The joystick's own value, -1 to 1 (a controller's trigger rests at -1).
  static bool setControllerAxis(std::int32_t handle, std::int32_t axis, double value);
  // Directions -1, 0 or 1; y is positive downwards.
  static bool setControllerHat(std::int32_t handle, std::int32_t hat, std::int32_t x,
                               std::int32_t y);
  // Detaches every virtual controller (the window is closing).
  static void releaseControllers();
};

}  // namespace platform
