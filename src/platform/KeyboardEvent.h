#pragma once

#include <cstdint>

#include "platform/Event.h"

namespace platform {

// A key going down or up. keyCode is the key's code in the engine's key
// table (letters 65 to 90, digits 48 to 57, F1 112, ..., PRINTSCREEN 301),
// whatever the keyboard layout; charCode is the character the key types with
// the shift state of the moment, 0 for keys that type none.
class KeyboardEvent : public Event {
 public:
  static constexpr const char* KEY_DOWN = "keyDown";
  static constexpr const char* KEY_UP = "keyUp";

  using Event::Event;

  std::uint32_t charCode = 0;
  std::uint32_t keyCode = 0;
  bool shiftKey = false;
  bool ctrlKey = false;
  bool altKey = false;
};

}  // namespace platform
