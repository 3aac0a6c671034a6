/*
 * Measures the current renderer's window against its display and moves it back when it sticks out.
 * Sizes and positions from SDL leave out the title bar and borders, so the frame is subtracted to
 * get the room for content, and added before a position is checked.
 */
#include "platform/WindowFit.h"

#include <SDL.h>

#include "platform/Renderer.h"

namespace platform {

namespace {

SDL_Window* liveWindow() {
  Renderer* renderer = Renderer::current();
  return renderer ? renderer->window() : nullptr;
}

// The usable bounds of the window's display; the window's own size where
// they cannot be had.
SDL_Rect usableArea(SDL_Window* window) {
  // These values stay in force if the display lookup fails, with the origin at 0,0.
  SDL_Rect r{0, 0, 0, 0};
  SDL_GetWindowSize(window, &r.w, &r.h);
  const int display = SDL_GetWindowDisplayIndex(window);
  SDL_Rect usable;
  if (display >= 0 && SDL_GetDisplayUsableBounds(display, &usable) == 0 && usable.w > 0 &&
      usable.h > 0)
    r = usable;
  return r;
}

// The window's frame; none where the system does not tell.
struct Frame {
  int top = 0, left = 0, bottom = 0, right = 0;
};

Frame frameOf(SDL_Window* window) {
  Frame f;
  // Clears whatever a failed call may have written, so the frame counts as zero.
  if (SDL_GetWindowBordersSize(window, &f.top, &f.left, &f.bottom, &f.right) != 0) f = Frame{};
  return f;
}

}  // namespace

std::int32_t WindowFit::roomWidth() {
  SDL_Window* window = liveWindow();
  if (!window) return 0;
  const Frame f = frameOf(window);
  return usableArea(window).w - f.left - f.right;
}

std::int32_t WindowFit::roomHeight() {
  SDL_Window* window = liveWindow();
  if (!window) return 0;
  const Frame f = frameOf(window);
  return usableArea(window).h - f.top - f.bottom;
}

void WindowFit::keepOnScreen() {
  SDL_Window* window = liveWindow();
  // The flag's bit is also set in SDL's desktop full-screen mode, so both modes are left alone.
  if (!window || (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN)) return;
  const SDL_Rect area = usableArea(window);
  const Frame f = frameOf(window);
  int x = 0, y = 0, w = 0, h = 0;
  SDL_GetWindowPosition(window, &x, &y);
  SDL_GetWindowSize(window, &w, &h);
  // Checks the outer edge, then converts back to the content's. With 8-pixel borders, x = -20 and
  // w = 800, a span of 816 from -28 moves to 0, so the content starts at 8.
  const int left = keepInside(x - f.left, w + f.left + f.right, area.x, area.w) + f.left;
  const int top = keepInside(y - f.top, h + f.top + f.bottom, area.y, area.h) + f.top;
  if (left != x || top != y) SDL_SetWindowPosition(window, left, top);
}

std::int32_t WindowFit::keepInside(std::int32_t pos, std::int32_t size, std::int32_t areaPos,
                                   std::int32_t areaSize) {
  // The size test must come first: the line below would put an oversized window before the area's
  // start. For a fitting one, 400 wide at 1800 in an area of 1920 from 0, that line gives 1520.
  if (size >= areaSize || pos < areaPos) return areaPos;
  if (pos + size > areaPos + areaSize) return areaPos + areaSize - size;
  return pos;
}

}  // namespace platform
