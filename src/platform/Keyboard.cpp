/*
 * Looks up an SDL key event in KeyTable, works out the character from the modifiers, and sends the
 * resulting KeyboardEvent to the target.
 */
#include "platform/Keyboard.h"

#include <SDL.h>

#include <cctype>

#include "platform/EventDispatcher.h"
#include "platform/KeyTable.h"
#include "platform/KeyboardEvent.h"

namespace platform {

namespace {
// Caps lock shifts letters only, as a typewriter does.
std::uint32_t typedCharacter(const KeyTableRow& row, Uint16 mod) {
  bool shifted = (mod & KMOD_SHIFT) != 0;
  // Shift and caps lock together cancel out: the A key then types 'a', while the 1 key still types
  // '!'.
  if ((mod & KMOD_CAPS) != 0 && std::isalpha(static_cast<int>(row.charCode))) shifted = !shifted;
  return shifted ? row.shiftedCharCode : row.charCode;
}
}  // namespace

bool Keyboard::translate(const SDL_Event& event, KeyboardEvent& out) {
  if (event.type != SDL_KEYDOWN && event.type != SDL_KEYUP) return false;
  const SDL_Keysym& key = event.key.keysym;
  const KeyTableRow* row = KeyTable::find(key.sym, key.scancode);
  // The lookup comes before the first write to out, so a failed call leaves it unchanged.
  if (!row) return false;
  out.type = event.type == SDL_KEYDOWN ? KeyboardEvent::KEY_DOWN : KeyboardEvent::KEY_UP;
  out.keyCode = static_cast<std::uint32_t>(row->keyCode);
  out.charCode = typedCharacter(*row, key.mod);
  out.shiftKey = (key.mod & KMOD_SHIFT) != 0;
  out.ctrlKey = (key.mod & KMOD_CTRL) != 0;
  out.altKey = (key.mod & KMOD_ALT) != 0;
  return true;
}

void Keyboard::dispatch(EventDispatcher& target, const SDL_Event& event) {
  // The type given here is only a start value; translate sets the real one.
  KeyboardEvent key(KeyboardEvent::KEY_DOWN);
  if (translate(event, key)) target.dispatchEvent(key);
}

}  // namespace platform
