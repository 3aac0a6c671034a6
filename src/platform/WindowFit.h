#pragma once

#include <cstdint>

namespace platform {

// Keeps the game's window on the display that shows it: how large a window
// the display shows whole, and where a window that grew goes so that it
// does not run off the display.
class WindowFit {
 public:
  WindowFit() = delete;

  // The largest window inside its frame (title bar and borders) that the
  // usable area of the window's display (without task bars) shows whole;
  // 0 without a window.
  static std::int32_t roomWidth();
  static std::int32_t roomHeight();
  // Moves the window, frame included, back inside the display's usable area
  // as far as it must; nothing for a full-screen window or without one.
  static void keepOnScreen();
  // Along one axis: where a window spanning size (frame included) from pos
  // goes so that it lies inside the area from areaPos of areaSize, moved as
  // little as that needs. One larger than the area starts at the area's
  // start, so its title bar stays reachable.
  static std::int32_t keepInside(std::int32_t pos, std::int32_t size, std::int32_t areaPos,
                                 std::int32_t areaSize);
};

}  // namespace platform
