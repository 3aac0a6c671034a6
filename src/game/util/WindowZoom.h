#pragma once

#include <cstdint>

namespace game::util {

// The zoom option and the window: a zoom z asks for a z x 320 by z x 180
// window, which the display may not show whole.
class WindowZoom {
 public:
  WindowZoom() = delete;

  // The wanted zoom within 1 and the largest whose window fits a room of
  // that size (window pixels inside the frame).
  static std::int32_t fitting(std::int32_t wanted, std::int32_t roomWidth, std::int32_t roomHeight);
  // Takes the zoom option as at least 1 and at most what the window's
  // display shows, and sizes the window to it, kept on the display.
  static void apply();
};

}  // namespace game::util
