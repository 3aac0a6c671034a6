/*
 * Looks up logical gamepad inputs by name and by value. Both tables are filled from the one
 * GX_GAMEPAD_INPUT_IDS list, so an entry added there can be found both ways.
 */
#include "gx/input/gamepad/GxGamepadInputID.h"

#include <cctype>
#include <map>
#include <unordered_map>

namespace gx::input::gamepad {

namespace {
struct NameTables {
  std::unordered_map<std::string, std::int32_t> fromStringMap;
  std::map<std::int32_t, std::string> toStringMap;

  NameTables() {
#define GX_GAMEPAD_INPUT_ID_NAME(name, value) add(#name, value);
    GX_GAMEPAD_INPUT_IDS(GX_GAMEPAD_INPUT_ID_NAME)
#undef GX_GAMEPAD_INPUT_ID_NAME
  }

  void add(const std::string& name, std::int32_t value) {
    // Leaving NONE out makes toString(-1) give nothing instead of the text "NONE".
    if (value == GxGamepadInputID::NONE) return;
    fromStringMap.emplace(name, value);
    // emplace keeps an existing entry, so of two names with one value the first listed would win.
    toStringMap.emplace(value, name);
  }
};

// Built on first use; nothing changes them afterwards.
const NameTables& tables() {
  static const NameTables t;
  return t;
}
}  // namespace

std::int32_t GxGamepadInputID::fromString(const std::string& name) {
  std::string upper = name;
  // The table holds names in capitals, so "dpad_up" finds 11. toupper is undefined for most
  // negative values, hence the cast to unsigned char.
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  const auto& map = tables().fromStringMap;
  auto found = map.find(upper);
  return found == map.end() ? NONE : found->second;
}

std::optional<std::string> GxGamepadInputID::toString(std::int32_t id) {
  const auto& map = tables().toStringMap;
  auto found = map.find(id);
  if (found == map.end()) return std::nullopt;
  return found->second;
}

}  // namespace gx::input::gamepad
