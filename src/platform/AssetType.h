#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The kinds of asset the asset library serves.
enum class AssetType { BINARY, FONT, IMAGE, MOVIE_CLIP, MUSIC, SOUND, TEMPLATE, TEXT };

// "IMAGE" for IMAGE, and so on.
std::string assetTypeName(AssetType type);
// The type named exactly as assetTypeName writes it; empty for any other text.
std::optional<AssetType> assetTypeFromName(std::string_view name);

}  // namespace platform
