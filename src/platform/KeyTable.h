#pragma once

#include <cstdint>
#include <span>

namespace platform {

// One physical key as the platform reports it: the name and code the engine
// knows it by, the window system's codes for it, and the characters it types.
struct KeyTableRow {
  // The engine's name of the key ("A", "NUMPADSLASH"); several rows may
  // share a name (left and right SHIFT).
  const char* name;
  std::int32_t keyCode;
  // The window system's code of the key's position, and the code of the
  // symbol it carries on a US layout.
  std::int32_t scancode;
  std::int32_t symbol;
  // Typed without and with shift; 0 when the key types nothing.
  std::uint32_t charCode;
  std::uint32_t shiftedCharCode;
};

// The one table from the window system's keys to the engine's key codes. A
// key event is looked up by its symbol first, so letters follow the layout's
// labels, then by its position, so the digit row and keys whose symbol is
// not on a US keyboard still reach a key.
class KeyTable {
 public:
  KeyTable() = delete;

  static std::span<const KeyTableRow> rows();
  // The row for a key event's symbol and position, or null for a key the
  // engine has no code for.
  static const KeyTableRow* find(std::int32_t symbol, std::int32_t scancode);
  // The first row with the key code, or null.
  static const KeyTableRow* byKeyCode(std::int32_t keyCode);
};

}  // namespace platform
