/*
 * Builds bitmap fonts and lays out text with them. Both loaders reset the font, gather glyph
 * rectangles from the bitmap or from an XML description, put the bitmap into the graphics cache
 * and let updateGlyphData register each rectangle as a tile of the cached graphic. render and
 * getTextWidth then split text into code points and look these up in _glyphs. Fonts can also be
 * kept by name in a storage shared by the whole class.
 */
#include "gx/text/pxText/PxBitmapFont.h"

#include <algorithm>
#include <cmath>
#include <pugixml.hpp>
#include <utility>

#include "gx/GxGFrontEnds.h"
#include "gx/system/EngineStart.h"
#include "gx/system/frontEnds/BitmapFrontEnd.h"
#include "gx/system/layer/TileSheetData.h"
#include "gx/util/loaders/CachedGraphics.h"
#include "platform/Lib.h"
#include "runtime/ClassBuilder.h"
#include "runtime/Dynamic.h"
#include "runtime/Make.h"
#include "runtime/Num.h"
#include "runtime/Ref.h"

namespace gx::text::pxText {

using platform::BitmapData;
using platform::Rectangle;

namespace {

constexpr std::int32_t REPLACEMENT = 0xFFFD;

// The code points of UTF-8 text; a byte that does not start a valid
// sequence counts as one replacement character.
std::vector<std::int32_t> codePoints(const std::string& text) {
  std::vector<std::int32_t> out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const auto b = static_cast<unsigned char>(text[i]);
    // The leading bits give the number of continuation bytes, with -1 for a byte that cannot start
    // a sequence. E2 82 AC takes two more: 0x02, then 0x82, then 0x20AC.
    int extra = b < 0x80           ? 0
                : (b >> 5) == 0x6  ? 1
                : (b >> 4) == 0xE  ? 2
                : (b >> 3) == 0x1E ? 3
                                   : -1;
    std::int32_t code = extra == 0 ? b : extra == 1 ? b & 0x1F : extra == 2 ? b & 0x0F : b & 0x07;
    // The last byte of the sequence must lie inside the text, so a sequence cut off at the end is
    // invalid.
    bool ok = extra >= 0 && i + extra < text.size();
    for (int k = 1; ok && k <= extra; ++k) {
      const auto c = static_cast<unsigned char>(text[i + k]);
      ok = (c >> 6) == 0x2;
      code = code << 6 | (c & 0x3F);
    }
    static constexpr std::int32_t least[] = {0, 0x80, 0x800, 0x10000};
    // Rejects values written with more bytes than they need, surrogates and values past the
    // Unicode range. C0 80 decodes to 0, below the 0x80 that two bytes require, and gives two
    // replacement characters. Testing ok first also keeps an extra of -1 from indexing the table.
    if (ok && (code < least[extra] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)))
      ok = false;
    out.push_back(ok ? code : REPLACEMENT);
    // After an invalid sequence only its first byte is skipped, so a valid character right behind
    // it is still found.
    i += ok ? extra + 1 : 1;
  }
  return out;
}

// The UTF-8 text of one code point; empty for a value that is none.
std::string character(std::int32_t code) {
  std::string s;
  if (code < 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return s;
  const auto c = static_cast<std::uint32_t>(code);
  if (c < 0x80) {
    s += static_cast<char>(c);
  } else if (c < 0x800) {
    s += static_cast<char>(0xC0 | c >> 6);
    s += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    // The inverse of codePoints: 0x20AC is split into 2, 2 and 0x2C and becomes E2 82 AC.
    s += static_cast<char>(0xE0 | c >> 12);
    s += static_cast<char>(0x80 | (c >> 6 & 0x3F));
    s += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    s += static_cast<char>(0xF0 | c >> 18);
    s += static_cast<char>(0x80 | (c >> 12 & 0x3F));
    s += static_cast<char>(0x80 | (c >> 6 & 0x3F));
    s += static_cast<char>(0x80 | (c & 0x3F));
  }
  return s;
}

std::int32_t attribute(const pugi::xml_node& node, const char* name) {
  // pugixml returns an empty string for a missing attribute, so parseInt is not handed a null
  // pointer.
  return parseInt(node.attribute(name).value());
}

}  // namespace

void PxBitmapFont::construct() {
  _maxHeight = 0;
  _bgTileID = -1;
  _num_letters = 0;
  _point = platform::Point(0, 0);
}

// letters names the glyphs in the order the scan finds them, row by row from the left. The
// caller's bitmap is changed in place, as its background is cleared. A null or disposed bitmap
// leaves the font empty.
PxBitmapFont* PxBitmapFont::loadPixelizer(const Ref<BitmapData>& bitmap,
                                          const std::string& letters) {
  reset();
  _glyphString = letters;
  if (!bitmap || bitmap->disposed()) return this;
  _tileRects.emplace();
  preparePixelizerBitmapData(bitmap, *_tileRects);
  cache(bitmap);
  _region = make<system::layer::Region>();
  _region->width = bitmap->width();
  _region->height = bitmap->height();
  // The tiles belong to the cached graphic's sheet, so cache has to run first; without a bitmap
  // front end no glyphs are made.
  if (cachedGraphics) updateGlyphData(cachedGraphics->get_tilesheet());
  return this;
}

PxBitmapFont* PxBitmapFont::loadAngelCode(const Ref<BitmapData>& bitmap, const std::string& xml) {
  reset();
  if (!bitmap || bitmap->disposed() || xml.empty()) return this;
  _symbols.emplace();
  prepareAngelCodeBitmapData(bitmap, xml, *_symbols);
  cache(bitmap);
  if (cachedGraphics) updateGlyphData(cachedGraphics->get_tilesheet());
  return this;
}

void PxBitmapFont::cache(const Ref<BitmapData>& bitmap) {
  if (!GxG::bitmap) return;
  // A fresh key for every load keeps two fonts from sharing a cache entry.
  const std::string key = GxG::bitmap->getUniqueKey("font");
  setCachedGraphics(GxG::bitmap->add(Dynamic(bitmap), false, key).get());
}

// Each scan to the right or down stops at the bitmap's edge when no
// background pixel ends the glyph first.
Ref<BitmapData> PxBitmapFont::preparePixelizerBitmapData(const Ref<BitmapData>& bitmap,
                                                         std::vector<Rectangle>& rects) {
  if (!bitmap) return bitmap;
  const std::int32_t w = bitmap->width(), h = bitmap->height();
  // The top left pixel defines the background colour, so no glyph may cover it.
  const std::uint32_t bg = bitmap->getPixel(0, 0);
  auto isBg = [&](std::int32_t x, std::int32_t y) { return bitmap->getPixel(x, y) == bg; };
  for (std::int32_t y = 0; y < h;) {
    std::int32_t rowHeight = 0;
    for (std::int32_t x = 0; x < w;) {
      if (isBg(x, y)) {
        ++x;
        continue;
      }
      // The box is measured along its top row and left column only, so a background pixel on
      // either of these edges ends it early. A 5 by 7 box at (1, 1) gives x2 = 6 and y2 = 8.
      std::int32_t x2 = x + 1, y2 = y + 1;
      while (x2 < w && !isBg(x2, y)) ++x2;
      while (y2 < h && !isBg(x, y2)) ++y2;
      if (rects.size() < MAX_GLYPHS) rects.emplace_back(x, y, x2 - x, y2 - y);
      rowHeight = std::max(rowHeight, y2 - y);
      _maxHeight = std::max(_maxHeight, y2 - y);
      // The pixel at x2 is background or past the edge, so it can be skipped.
      x = x2 + 1;
    }
    // Jumps below the tallest glyph found on this line: from y = 1 with height 7 on to 9. A line
    // without glyphs has height 0 and moves on by one.
    y += rowHeight + 1;
  }
  // Clears the background area connected to the corner. This must follow the scan, which
  // recognises gaps by the original colour.
  bitmap->floodFill(0, 0, 0x00000000u);
  return bitmap;
}

Ref<BitmapData> PxBitmapFont::prepareAngelCodeBitmapData(const Ref<BitmapData>& bitmap,
                                                         const std::string& xml,
                                                         std::vector<HelperSymbol>& records) {
  // The size is checked before parsing, so an oversized description costs no parser memory.
  if (xml.size() > MAX_DESCRIPTION_BYTES) {
    platform::Lib::trace("Bitmap font description is larger than 4 MiB; the font has no glyphs");
    return bitmap;
  }
  pugi::xml_document doc;
  const pugi::xml_parse_result parsed = doc.load_buffer(xml.data(), xml.size());
  if (!parsed) {
    platform::Lib::trace(std::string("Bitmap font description is not valid XML: ") +
                         parsed.description() + " at byte " +
                         formatInt(static_cast<std::int32_t>(parsed.offset)));
    return bitmap;
  }
  pugi::xml_node chars;
  // The loop does not stop at the first match: with several font elements the last one that has a
  // chars element is used.
  for (pugi::xml_node font = doc.child("font"); font; font = font.next_sibling("font"))
    if (pugi::xml_node found = font.child("chars")) chars = found;
  if (!chars) return bitmap;
  // A glyph is never larger than a bitmap can be.
  auto side = [](std::int32_t v) { return std::clamp(v, 0, BitmapData::MAX_SIZE); };
  for (pugi::xml_node c = chars.child("char"); c && records.size() < MAX_GLYPHS;
       c = c.next_sibling("char")) {
    HelperSymbol s;
    s.x = attribute(c, "x");
    s.y = attribute(c, "y");
    s.width = side(attribute(c, "width"));
    s.height = side(attribute(c, "height"));
    s.xoffset = attribute(c, "xoffset");
    s.yoffset = attribute(c, "yoffset");
    s.xadvance = attribute(c, "xadvance");
    s.charCode = attribute(c, "id");
    records.push_back(s);
  }
  return bitmap;
}

// Turns the gathered records or rectangles into glyphs. Each loader fills one of the two after
// reset has cleared both, so the branches do not compete.
void PxBitmapFont::updateGlyphData(system::layer::TileSheetData* tileSheet) {
  _glyphs.clear();
  if (!tileSheet) return;
  if (_symbols) {
    _glyphString.clear();
    for (const HelperSymbol& s : *_symbols) {
      const Rectangle rect(s.x, s.y, s.width, s.height);
      std::int32_t offsetX = s.xoffset;
      const std::string c = character(s.charCode);
      _glyphString += c;
      std::int32_t advance = s.xadvance;
      // A glyph wider than its advance would run into the next one, so it advances by its width
      // and loses its x offset: width 9, advance 7 and offset -1 become advance 9 and offset 0.
      if (rect.width > s.xadvance) {
        advance = s.width;
        offsetX = 0;
      }
      // A space, or a code that is no character, gets a fixed y offset of 1, so its recorded
      // offset does not count towards _maxHeight in setGlyph.
      setGlyph(tileSheet, s.charCode, rect, offsetX, c == " " || c.empty() ? 1 : s.yoffset,
               advance);
    }
  } else if (_tileRects) {
    const std::vector<std::int32_t> letters = codePoints(_glyphString);
    for (std::size_t i = 0; i < _tileRects->size(); ++i) {
      const Rectangle& rect = (*_tileRects)[i];
      // Rectangles are matched to code points, not bytes. Those beyond the last letter all go
      // under code 0, each replacing the one before.
      setGlyph(tileSheet, i < letters.size() ? letters[i] : 0, rect, 0, 0, toInt(rect.width));
    }
  }
}

void PxBitmapFont::setGlyph(system::layer::TileSheetData* tileSheet, std::int32_t charCode,
                            const Rectangle& rect, std::int32_t offsetX, std::int32_t offsetY,
                            std::int32_t xAdvance) {
  if (!tileSheet || !tileSheet->tileSheet) return;
  auto glyph = make<PxFontSymbol>();
  glyph->tileID = tileSheet->tileSheet->addTileRectID(rect, ZERO_POINT);
  glyph->xoffset = offsetX;
  glyph->yoffset = offsetY;
  glyph->xadvance = xAdvance;
  // A code that occurs twice keeps its last glyph.
  _glyphs[charCode] = glyph;
  ++_num_letters;
  // The line height has to reach the lowest glyph, so the offset counts as well: offset 3 and
  // height 8 need 11.
  _maxHeight = std::max(_maxHeight, offsetY + toInt(std::floor(rect.height)));
}

void PxBitmapFont::render(std::vector<double>& drawData, const std::string& text,
                          std::uint32_t color, std::uint32_t color2, double, double offsetX,
                          double offsetY, std::int32_t letterSpacing, double scale, bool useColor) {
  double fr = 1 / 255.0, fg = 1 / 255.0, fb = 1 / 255.0;
  if (useColor) {
    // The alpha byte of the colour plays no part.
    fr = ((color >> 16) & 0xFF) / 255.0;
    fg = ((color >> 8) & 0xFF) / 255.0;
    fb = (color & 0xFF) / 255.0;
  }
  color2 &= 0xFFFFFF;
  const double r = (color2 >> 16) * fr, g = ((color2 >> 8) & 0xFF) * fg, b = (color2 & 0xFF) * fb;
  // _point is the pen position; it is set anew for each call, so nothing remains from the previous
  // text.
  _point.setTo(offsetX, offsetY);
  for (std::int32_t code : codePoints(text)) {
    auto found = _glyphs.find(code);
    // A character without a glyph is skipped and does not move the pen.
    if (found == _glyphs.end()) continue;
    const PxFontSymbol& glyph = *found->second;
    // Six numbers go in per drawn glyph: tile, x, y and three colour factors. Whoever reads
    // drawData depends on this count and order.
    drawData.insert(drawData.end(),
                    {static_cast<double>(glyph.tileID), glyph.xoffset * scale + _point.x,
                     glyph.yoffset * scale + _point.y, r, g, b});
    _point.x += glyph.xadvance * scale + letterSpacing;
  }
}

std::int32_t PxBitmapFont::getTextWidth(const std::string& text, std::int32_t letterSpacing,
                                        double fontScale) const {
  const std::vector<std::int32_t> letters = codePoints(text);
  double advance = 0;
  for (std::int32_t code : letters) {
    auto found = _glyphs.find(code);
    if (found != _glyphs.end()) advance += found->second->xadvance;
  }
  // Rounds to the nearest whole pixel before the spacing, which is not scaled. Advances of 5, 5
  // and 6 at scale 1.5 give 24, and two gaps of 1 make 26.
  std::int32_t width = toInt(std::floor(advance * fontScale + 0.5));
  if (letters.size() >= 2) width += letterSpacing * static_cast<std::int32_t>(letters.size() - 1);
  return width;
}

// Moves this font's use count from the old graphic to the new one; setting the same graphic again
// changes neither. The local reference keeps the old graphic alive while its count drops.
void PxBitmapFont::setCachedGraphics(util::loaders::CachedGraphics* value) {
  Ref<util::loaders::CachedGraphics> old = cachedGraphics;
  if (old && old.get() != value) old->set_useCount(old->useCount - 1);
  if (value && old.get() != value) value->set_useCount(value->useCount + 1);
  cachedGraphics = Ref<util::loaders::CachedGraphics>(value);
}

Ref<BitmapData> PxBitmapFont::get_pixels() const {
  if (!cachedGraphics || cachedGraphics->isDumped) return nullptr;
  return cachedGraphics->bitmap;
}

// Releases the graphic and the glyphs, so render draws nothing afterwards. The glyph string and
// _maxHeight stay; reset clears those too.
void PxBitmapFont::dispose() {
  _symbols.reset();
  _tileRects.reset();
  setCachedGraphics(nullptr);
  _region = nullptr;
  _glyphs.clear();
}

void PxBitmapFont::reset() {
  dispose();
  _maxHeight = 0;
  _bgTileID = -1;
  _glyphString.clear();
}

void PxBitmapFont::store(const std::string& name, const Ref<PxBitmapFont>& font) {
  // A font already stored under the name is replaced but not disposed of, so its other holders can
  // go on using it.
  _storedFonts[name] = font;
}

Ref<PxBitmapFont> PxBitmapFont::fetch(const std::string& name) {
  // find is used so that asking for an unknown name does not add an empty entry.
  auto found = _storedFonts.find(name);
  return found != _storedFonts.end() ? found->second : nullptr;
}

// The storage is emptied first, so a font is disposed while nothing else of
// the storage can reach it.
void PxBitmapFont::clearStorage() {
  std::unordered_map<std::string, Ref<PxBitmapFont>> old = std::exchange(_storedFonts, {});
  for (auto& [name, font] : old)
    if (font) font->dispose();
}

void PxBitmapFont::registerClass() {
  // The class-wide state this class keeps, put back at start-up and game reset.
  system::EngineStart::addModuleReset(&clearStorage, &clearStorage);
  // The two defaults of getTextWidth stand for letterSpacing and fontScale, so a call with the
  // text alone measures it unscaled and without extra spacing.
  ClassBuilder<PxBitmapFont>("gx.text.pxText.PxBitmapFont")
      .constructor<>()
      .field("_num_letters", &PxBitmapFont::_num_letters)
      .field("_bgTileID", &PxBitmapFont::_bgTileID)
      .field("_glyphString", &PxBitmapFont::_glyphString)
      .field("_maxHeight", &PxBitmapFont::_maxHeight)
      .field("cachedGraphics", &PxBitmapFont::cachedGraphics)
      .accessor("pixels", &PxBitmapFont::get_pixels, nullptr)
      .accessor("bgTileID", &PxBitmapFont::get_bgTileID, nullptr)
      .accessor("numLetters", &PxBitmapFont::get_numLetters, nullptr)
      .method("loadPixelizer", &PxBitmapFont::loadPixelizer)
      .method("loadAngelCode", &PxBitmapFont::loadAngelCode)
      .method("getTextWidth", &PxBitmapFont::getTextWidth, {0, 1.0})
      .method("getFontHeight", &PxBitmapFont::getFontHeight)
      .method("reset", &PxBitmapFont::reset)
      .method("dispose", &PxBitmapFont::dispose);
}

}  // namespace gx::text::pxText
