/*
 * Passes asset lookups on to the platform library, registers the two engine fonts and draws the
 * logo from a constant table of polygons. Drawing and colour queries read the same table, and
 * piece numbers index it directly, so its row order must match the numbering callers use.
 */
#include "gx/system/GxAssets.h"

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "gx/GxGFrontEnds.h"
#include "gx/system/frontEnds/SoundFrontEnd.h"
#include "platform/AssetType.h"
#include "platform/Assets.h"
#include "platform/BitmapData.h"
#include "platform/Font.h"
#include "platform/Sound.h"

namespace gx::system {

namespace {
struct Piece {
  std::uint32_t color;
  // The last vertex repeats the first, which closes the outline without an extra line in
  // drawLogoPiece.
  std::vector<std::pair<double, double>> vertices;  // on -50..50 around the centre
};

const std::array<Piece, GxAssets::LOGO_PIECES>& pieces() {
  static const std::array<Piece, GxAssets::LOGO_PIECES> table = {{
      {0x00B922,
       {{0, -37}, {1, -37}, {37, 0}, {37, 1}, {1, 37}, {0, 37}, {-37, 1}, {-37, 0}, {0, -37}}},
      {0xFFC132, {{-50, -50}, {-25, -50}, {0, -37}, {-37, 0}, {-50, -25}, {-50, -50}}},
      {0xF5274E, {{50, -50}, {25, -50}, {1, -37}, {37, 0}, {50, -25}, {50, -50}}},
      {0x3641FF, {{-50, 50}, {-25, 50}, {0, 37}, {-37, 1}, {-50, 25}, {-50, 50}}},
      {0x04CDFB, {{50, 50}, {25, 50}, {1, 37}, {37, 1}, {50, 25}, {50, 50}}},
  }};
  return table;
}
}  // namespace

Ref<platform::BitmapData> GxAssets::getBitmapData(const std::string& id) {
  return platform::Assets::getBitmapData(id);
}

Ref<platform::Sound> GxAssets::getSound(const std::string& id) {
  return platform::Assets::getSound(id + ".ogg");
}

void GxAssets::cacheSounds() {
  // Ids go on exactly as the library lists them, without the ".ogg" that getSound adds.
  for (const std::string& id : platform::Assets::list(platform::AssetType::SOUND))
    GxG::sound->cache(id);
}

void GxAssets::registerFonts() {
  auto keep = [](const std::string& name, const std::string& file, bool antiAliased) {
    Ref<platform::Font> known = platform::Font::find(name);
    // A name already tied to this file is left alone; one tied to another file is registered again
    // with this one.
    if (!known || known->path != file) platform::Font::registerFont(name, file, antiAliased);
  };
  // The default font is registered first: it stands in for unknown names.
  keep(FONT_DEFAULT, FONT_DEFAULT_FILE, false);
  keep(FONT_DEBUGGER, FONT_DEBUGGER_FILE, true);
}

void GxAssets::drawLogoPiece(platform::Graphics& g, int piece, double x, double y) {
  // An unknown piece number draws nothing, and logoPieceColor answers 0 for it.
  if (piece < 0 || piece >= LOGO_PIECES) return;
  const Piece& p = pieces()[static_cast<std::size_t>(piece)];
  g.beginFill(p.color);
  bool first = true;
  for (const auto& [vx, vy] : p.vertices) {
    if (first)
      g.moveTo(vx + x, vy + y);
    else
      g.lineTo(vx + x, vy + y);
    first = false;
  }
  g.endFill();
}

std::uint32_t GxAssets::logoPieceColor(int piece) {
  return piece >= 0 && piece < LOGO_PIECES ? pieces()[static_cast<std::size_t>(piece)].color : 0;
}

void GxAssets::drawLogo(platform::Graphics& g) {
  // A centre of (50, 50) turns the table's -50..50 into 0..100, so the corner (-50, -50) lands on
  // the origin.
  for (int piece = 0; piece < LOGO_PIECES; ++piece) drawLogoPiece(g, piece, 50, 50);
}

}  // namespace gx::system
