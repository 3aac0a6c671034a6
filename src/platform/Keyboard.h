#pragma once

union SDL_Event;

namespace platform {

class EventDispatcher;
class KeyboardEvent;

// Turns the window system's key events into "keyDown" / "keyUp" events with
// the engine's key codes (through KeyTable). Keys the table does not know
// make no event. Auto-repeat of a held key makes further "keyDown" events.
class Keyboard {
 public:
  Keyboard() = delete;

  // Fills the event from a window key event: type, key code, character and
  // modifier flags. False (the event untouched) for other events and for
  // keys without a code.
  static bool translate(const SDL_Event& event, KeyboardEvent& out);
  // Translates and, when the key has a code, dispatches the result on the
  // target (the stage).
  static void dispatch(EventDispatcher& target, const SDL_Event& event);
};

}  // namespace platform
