/*
 * Turns a blend mode's text name into its value by a linear search through a table fixed at
 * compile time.
 */
#include "platform/BlendMode.h"

#include <array>
#include <utility>

namespace platform {

BlendMode blendModeFromName(const std::string& name) {
  static constexpr std::array<std::pair<const char*, BlendMode>, 14> names{{
      {"normal", BlendMode::NORMAL},
      {"layer", BlendMode::LAYER},
      {"add", BlendMode::ADD},
      {"subtract", BlendMode::SUBTRACT},
      {"multiply", BlendMode::MULTIPLY},
      {"screen", BlendMode::SCREEN},
      {"lighten", BlendMode::LIGHTEN},
      {"darken", BlendMode::DARKEN},
      {"difference", BlendMode::DIFFERENCE},
      {"overlay", BlendMode::OVERLAY},
      {"hardlight", BlendMode::HARDLIGHT},
      {"invert", BlendMode::INVERT},
      {"alpha", BlendMode::ALPHA},
      {"erase", BlendMode::ERASE},
  }};
  // The comparison is exact and case-sensitive, so "Add" matches no row and ends as NORMAL. A new
  // mode needs its own row.
  for (const auto& [n, mode] : names)
    if (name == n) return mode;
  return BlendMode::NORMAL;
}

}  // namespace platform
