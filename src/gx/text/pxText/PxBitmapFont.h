#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "gx/system/layer/Region.h"
#include "gx/text/pxText/PxFontSymbol.h"
#include "platform/BitmapData.h"
#include "platform/Point.h"
#include "platform/Rectangle.h"
#include "runtime/Object.h"
#include "runtime/Ref.h"

namespace gx::system::layer {
class TileSheetData;
}
namespace gx::util::loaders {
class CachedGraphics;
}

namespace gx::text::pxText {

// A font whose letters are pictures cut from one bitmap, read from one of
// two forms:
//  - an image grid (loadPixelizer): glyphs are blocks of pixels set off by a
//    background colour (the colour of pixel (0, 0), alpha ignored), in
//    reading order, named by a string of the same characters; a block's
//    size is read from its top row and left column, ending at the first
//    background pixel or at the bitmap's edge. The background connected to
//    the corner is made transparent in the given bitmap.
//  - an AngelCode description in XML (loadAngelCode): <font><chars><char
//    id x y width height xoffset yoffset xadvance/>...</chars></font>;
//    numbers are read leniently (hex after "0x", 0 when unreadable), and
//    outside input is bounded (text size, glyph count, rectangle sizes).
// The bitmap goes into the graphics cache under a fresh "font" key and each
// glyph becomes a tile (its top-left corner as centre), so text is drawn as
// a batch of tiles. Characters are Unicode code points of UTF-8 text. Fonts
// can be kept by name in a class-wide storage.
class PxBitmapFont : public Object {
  GX_CLASS(PxBitmapFont, Object)
 public:
  // One character element of an AngelCode description.
  struct HelperSymbol {
    std::int32_t x = 0, y = 0, width = 0, height = 0;
    std::int32_t xoffset = 0, yoffset = 0, xadvance = 0;
    std::int32_t charCode = 0;
  };

  static constexpr std::size_t MAX_DESCRIPTION_BYTES = 4u << 20;
  static constexpr std::size_t MAX_GLYPHS = 65536;

  void construct();

  // Reset, then load; a null bitmap only resets (keeping the letters).
  PxBitmapFont* loadPixelizer(const Ref<platform::BitmapData>& bitmap, const std::string& letters);
  // Reset, then load; a null bitmap or empty description only resets. A
  // description that is not XML (or too large) gives no glyphs and is
  // logged.
  PxBitmapFont* loadAngelCode(const Ref<platform::BitmapData>& bitmap, const std::string& xml);
  // The glyph rectangles of an image grid, in reading order; returns the
  // bitmap with its background cleared.
  Ref<platform::BitmapData> preparePixelizerBitmapData(const Ref<platform::BitmapData>& bitmap,
                                                       std::vector<platform::Rectangle>& rects);
  Ref<platform::BitmapData> prepareAngelCodeBitmapData(const Ref<platform::BitmapData>& bitmap,
                                                       const std::string& xml,
                                                       std::vector<HelperSymbol>& records);
  void updateGlyphData(system::layer::TileSheetData* tileSheet);
  void setGlyph(system::layer::TileSheetData* tileSheet, std::int32_t charCode,
                const platform::Rectangle& rect, std::int32_t offsetX = 0, std::int32_t offsetY = 0,
                std::int32_t xAdvance = 0);
  // Appends six numbers per glyph of the line: tile id, x, y (font pixels
  // from the offset, scaled), red, green, blue. The colour is color2's
  // channels times color's (alpha ignored) / 255, or color2's / 255
  // without useColor. Characters without a glyph add nothing and leave the
  // pen.
  void render(std::vector<double>& drawData, const std::string& text, std::uint32_t color,
              std::uint32_t color2, double alpha, double offsetX, double offsetY,
              std::int32_t letterSpacing, double scale, bool useColor = true);
  std::int32_t getTextWidth(const std::string& text, std::int32_t letterSpacing = 0,
                            double fontScale = 1.0) const;
  std::int32_t getFontHeight() const { return _maxHeight; }
  // Counts the font as a user of the entry (and no longer of the old one).
  void setCachedGraphics(util::loaders::CachedGraphics* value);
  void reset();
  void dispose();

  // The bitmap; null without an entry or while it is dumped.
  Ref<platform::BitmapData> get_pixels() const;
  std::int32_t get_bgTileID() const { return _bgTileID; }
  std::int32_t get_numLetters() const { return _num_letters; }

  static void store(const std::string& name, const Ref<PxBitmapFont>& font);
  static Ref<PxBitmapFont> fetch(const std::string& name);
  // Every stored font gives up its cached graphic and the storage starts
  // empty; run at every state switch and game reset.
  static void clearStorage();

  static void registerClass();

  static inline std::unordered_map<std::string, Ref<PxBitmapFont>> _storedFonts;
  static inline const platform::Point ZERO_POINT{0, 0};

  std::unordered_map<std::int32_t, Ref<PxFontSymbol>> _glyphs;
  std::int32_t _num_letters = 0;
  std::int32_t _bgTileID = -1;
  std::string _glyphString;
  std::int32_t _maxHeight = 0;
  platform::Point _point;
  std::optional<std::vector<platform::Rectangle>> _tileRects;
  std::optional<std::vector<HelperSymbol>> _symbols;
  Ref<system::layer::Region> _region;
  Ref<util::loaders::CachedGraphics> cachedGraphics;

 private:
  void cache(const Ref<platform::BitmapData>& bitmap);
};

}  // namespace gx::text::pxText
