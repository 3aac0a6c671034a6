/*
 * Converts asset types to their names and back by searching one shared table, so both directions
 * agree.
 */
#include "platform/AssetType.h"

#include <array>
#include <utility>

namespace platform {

namespace {
// A new type needs a row here and a larger array size.
constexpr std::array<std::pair<AssetType, std::string_view>, 8> names{{
    {AssetType::BINARY, "BINARY"},
    {AssetType::FONT, "FONT"},
    {AssetType::IMAGE, "IMAGE"},
    {AssetType::MOVIE_CLIP, "MOVIE_CLIP"},
    {AssetType::MUSIC, "MUSIC"},
    {AssetType::SOUND, "SOUND"},
    {AssetType::TEMPLATE, "TEMPLATE"},
    {AssetType::TEXT, "TEXT"},
}};
}  // namespace

std::string assetTypeName(AssetType type) {
  for (const auto& [t, name] : names)
    if (t == type) return std::string(name);
  // Reached only by a value without a row in the table.
  return "BINARY";
}

std::optional<AssetType> assetTypeFromName(std::string_view name) {
  for (const auto& [t, n] : names)
    if (n == name) return t;
  return std::nullopt;
}

}  // namespace platform
