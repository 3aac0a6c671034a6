/*
 * Shortens an engine key name by exact, case-sensitive lookup, first in the table of signs and
 * then among the digit words with or without the number pad prefix, and returns any other name
 * unchanged.
 */
#include "game/util/KeyLabel.h"

#include <string_view>
#include <utility>

namespace game::util {

namespace {

// Digit words, in the order of the digits.
constexpr std::string_view DIGITS[] = {"ZERO", "ONE", "TWO",   "THREE", "FOUR",
                                       "FIVE", "SIX", "SEVEN", "EIGHT", "NINE"};

// Names are matched whole, so the number pad signs need entries of their own beside MINUS and
// PLUS.
constexpr std::pair<std::string_view, std::string_view> SIGNS[] = {
    {"MINUS", "-"},
    {"PLUS", "="},
    {"LBRACKET", "["},
    {"RBRACKET", "]"},
    {"BACKSLASH", "\\"},
    {"SEMICOLON", ";"},
    {"QUOTE", "'"},
    {"COMMA", ","},
    {"PERIOD", "."},
    {"SLASH", "/"},
    {"NUMPADSLASH", "/"},
    {"GRAVEACCENT", "`"},
    {"NUMPADMULTIPLY", "NUM*"},
    {"NUMPADMINUS", "NUM-"},
    {"NUMPADPLUS", "NUM+"},
    {"NUMPADPERIOD", "NUM."},
    {"PAGEUP", "PGUP"},
    {"PAGEDOWN", "PGDN"},
    {"CONTROL", "CTRL"},
    {"BACKSPACE", "BKSP"},
    {"CAPSLOCK", "CAPS"},
    {"PRINTSCREEN", "PRTSC"},
    {"DELETE", "DEL"},
    {"INSERT", "INS"},
    {"ESCAPE", "ESC"},
};

constexpr std::string_view NUMPAD = "NUMPAD";

}  // namespace

std::string KeyLabel::of(const std::string& keyName) {
  std::string_view name = keyName;
  for (const auto& [engine, shown] : SIGNS)
    if (name == engine) return std::string(shown);
  // NUMPADFOUR loses its prefix, matches FOUR at index 4 and gives NUM4; plain FOUR gives 4.
  const bool numpad = name.substr(0, NUMPAD.size()) == NUMPAD;
  if (numpad) name.remove_prefix(NUMPAD.size());
  for (std::size_t d = 0; d < std::size(DIGITS); ++d)
    if (name == DIGITS[d]) return (numpad ? "NUM" : "") + std::to_string(d);
  // The full name, not the shortened view, so an unmatched number pad name keeps its prefix.
  return keyName;
}

}  // namespace game::util
