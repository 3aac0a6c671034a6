#include "platform/InputQueue.h"

#include <SDL.h>

#include "platform/KeyTable.h"
#include "platform/Stage.h"

namespace platform {

namespace {
bool push(SDL_Event& event) {
  // Without a window nothing would read the queue until the next one opens.
  if (!Stage::current() || !SDL_WasInit(SDL_INIT_EVENTS)) return false;
  return SDL_PushEvent(&event) == 1;
}

Uint16 modifierBits(const KeyModifiers& m) {
  Uint16 bits = KMOD_NONE;
  if (m.shift) bits |= KMOD_LSHIFT;
  if (m.control) bits |= KMOD_LCTRL;
  if (m.alt) bits |= KMOD_LALT;
  if (m.capsLock) bits |= KMOD_CAPS;
  return bits;
}

Uint8 sdlButton(MouseButton button) {
  switch (button) {
    case MouseButton::MIDDLE:
      return SDL_BUTTON_MIDDLE;
    case MouseButton::RIGHT:
      return SDL_BUTTON_RIGHT;
    default:
      return SDL_BUTTON_LEFT;
  }
}
}  // namespace

bool InputQueue::pushKey(const KeyTableRow& row, bool down, KeyModifiers modifiers) {
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.key.keysym.scancode = static_cast<SDL_Scancode>(row.scancode);
  e.key.keysym.sym = row.symbol;
  e.key.keysym.mod = modifierBits(modifiers);
  return push(e);
}

bool InputQueue::pushKey(std::int32_t keyCode, bool down, KeyModifiers modifiers) {
  const KeyTableRow* row = KeyTable::byKeyCode(keyCode);
  return row && pushKey(*row, down, modifiers);
}

bool InputQueue::pushMouseMove(std::int32_t x, std::int32_t y) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = x;
  e.motion.y = y;
  return push(e);
}

bool InputQueue::pushMouseButton(std::int32_t x, std::int32_t y, bool down, MouseButton button) {
  SDL_Event e{};
  e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  e.button.button = sdlButton(button);
  e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.button.clicks = 1;
  e.button.x = x;
  e.button.y = y;
  return push(e);
}

bool InputQueue::pushMouseWheel(std::int32_t delta) {
  SDL_Event e{};
  e.type = SDL_MOUSEWHEEL;
  e.wheel.y = delta;
  e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
  return push(e);
}

}  // namespace platform
