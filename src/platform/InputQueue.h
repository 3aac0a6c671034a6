#pragma once

#include <cstdint>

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
};

}  // namespace platform
