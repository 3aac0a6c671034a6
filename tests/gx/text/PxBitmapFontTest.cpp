#include "gx/text/pxText/PxBitmapFont.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "../GraphicsFixture.h"
#include "gx/GxGFrontEnds.h"
#include "gx/system/layer/TileSheetData.h"
#include "gx/util/loaders/CachedGraphics.h"
#include "platform/Shape.h"
#include "platform/Tilesheet.h"

namespace {

using gx::make;
using gx::Ref;
using gx::text::pxText::PxBitmapFont;
using platform::BitmapData;
using platform::Rectangle;

constexpr std::uint32_t MAGENTA = 0xFFFF00FFu, WHITE = 0xFFFFFFFFu;

class PxBitmapFontTest : public gxtest::GraphicsFixture {
 protected:
  // Three 5 × 7 glyphs on magenta, one column apart, from (1, 1): each is
  // clear but for one white pixel, at (2, 0), (0, 6) and (4, 3).
  static Ref<BitmapData> grid() {
    auto bmp = make<BitmapData>(19, 9, true, MAGENTA);
    const int marks[3][2] = {{2, 0}, {0, 6}, {4, 3}};
    for (int g = 0; g < 3; ++g) {
      bmp->fillRect(Rectangle(1 + 6 * g, 1, 5, 7), 0x00000000u);
      bmp->setPixel32(1 + 6 * g + marks[g][0], 1 + marks[g][1], WHITE);
    }
    return bmp;
  }
};

TEST_F(PxBitmapFontTest, ImageGridGlyphsAreReadInOrder) {
  auto bmp = grid();
  auto font = make<PxBitmapFont>();
  font->loadPixelizer(bmp, "ABC");
  ASSERT_TRUE(font->_tileRects);
  EXPECT_EQ(*font->_tileRects, (std::vector<Rectangle>{Rectangle(1, 1, 5, 7), Rectangle(7, 1, 5, 7),
                                                       Rectangle(13, 1, 5, 7)}));
  EXPECT_EQ(font->getFontHeight(), 7);
  EXPECT_EQ(font->get_numLetters(), 3);
  for (std::int32_t code : {'A', 'B', 'C'}) {
    ASSERT_TRUE(font->_glyphs.count(code));
    EXPECT_EQ(font->_glyphs[code]->xadvance, 5);
    EXPECT_EQ(font->_glyphs[code]->xoffset, 0);
  }
  EXPECT_EQ(bmp->getPixel32(0, 0), 0u);  // the magenta around the glyphs is cleared
  EXPECT_EQ(bmp->getPixel32(6, 4), 0u);
  EXPECT_EQ(font->get_pixels().get(), bmp.get());
  EXPECT_TRUE(gx::GxG::bitmap->checkCache("font"));

  // A glyph running into the bitmap's edges ends there.
  auto edge = make<BitmapData>(6, 3, true, 0xFFFFFFFFu);
  edge->setPixel32(0, 0, MAGENTA);
  edge->setPixel32(0, 1, MAGENTA);
  edge->setPixel32(0, 2, MAGENTA);
  std::vector<Rectangle> rects;
  font->preparePixelizerBitmapData(edge, rects);
  EXPECT_EQ(rects, (std::vector<Rectangle>{Rectangle(1, 0, 5, 3)}));

  // More blocks than letters: the extra blocks take code 0.
  auto shortFont = make<PxBitmapFont>();
  shortFont->loadPixelizer(grid(), "A");
  EXPECT_TRUE(shortFont->_glyphs.count(0));
  EXPECT_EQ(shortFont->get_numLetters(), 3);
  EXPECT_TRUE(gx::GxG::bitmap->checkCache("font0"));
}

// "ACB" in red, one pixel apart: the three marks land where the pen put
// each glyph, and nothing else is painted.
TEST_F(PxBitmapFontTest, TextRendersToPixels) {
  auto font = make<PxBitmapFont>();
  font->loadPixelizer(grid(), "ABC");
  std::vector<double> glyphs;
  font->render(glyphs, "ACB?", 0, 0xFF0000, 1, 0, 0, 1, 1, false);
  ASSERT_EQ(glyphs.size(), 18u);  // "?" has no glyph
  // The records are tile id, x, y, red, green, blue; the tile sheet takes
  // x, y, tile id, red, green, blue.
  std::vector<double> tiles;
  for (std::size_t i = 0; i < glyphs.size(); i += 6)
    tiles.insert(tiles.end(), {glyphs[i + 1], glyphs[i + 2], glyphs[i], glyphs[i + 3],
                               glyphs[i + 4], glyphs[i + 5]});
  auto shape = make<platform::Shape>();
  font->cachedGraphics->get_tilesheet()->tileSheet->drawTiles(*shape->graphics, tiles, false,
                                                              platform::Tilesheet::TILE_RGB);
  auto out = make<BitmapData>(20, 8, true, 0u);
  out->draw(*shape);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 20; ++x) {
      const bool mark = (x == 2 && y == 0) || (x == 10 && y == 3) || (x == 12 && y == 6);
      EXPECT_EQ(out->getPixel32(x, y), mark ? 0xFFFF0000u : 0u) << x << "," << y;
    }
}

TEST_F(PxBitmapFontTest, AngelCodeDescriptions) {
  const std::string xml = R"(<?xml version="1.0"?>
<font>
  <info face="test"/>
  <chars count="4">
    <char id="65" x="1" y="1" width="5" height="7" xoffset="1" yoffset="2" xadvance="6"/>
    <char id="0x42" x="7" y="1" width="5" height="7" xoffset="0" yoffset=" -1" xadvance="5"/>
    <char id="32" x="0" y="0" width="0" height="0" xoffset="0" yoffset="4" xadvance="3"/>
    <char id="87" x="13" y="1" width="8" height="7" xoffset="2" yoffset="0" xadvance="4"
          page="0" chnl="15"/>
    <char id="233" x="junk" y="1" width="-5" height="2" xadvance="2"/>
  </chars>
</font>
<font><info/></font>)";
  auto font = make<PxBitmapFont>();
  font->loadAngelCode(make<BitmapData>(32, 9), xml);
  EXPECT_EQ(font->_glyphString, "AB W\xC3\xA9");
  auto glyph = [&](std::int32_t code) { return font->_glyphs.at(code); };
  EXPECT_EQ(glyph('A')->xoffset, 1);
  EXPECT_EQ(glyph('A')->yoffset, 2);
  EXPECT_EQ(glyph('A')->xadvance, 6);
  EXPECT_EQ(glyph('B')->yoffset, -1);
  EXPECT_EQ(glyph(' ')->yoffset, 1);   // a space always sits one pixel down
  EXPECT_EQ(glyph('W')->xadvance, 8);  // wider than its advance
  EXPECT_EQ(glyph('W')->xoffset, 0);
  EXPECT_EQ(font->getFontHeight(), 9);
  ASSERT_TRUE(font->_symbols);
  EXPECT_EQ((*font->_symbols)[4].x, 0);
  EXPECT_EQ((*font->_symbols)[4].width, 0);

  struct Width {
    std::string text;
    std::int32_t spacing;
    double scale;
    std::int32_t want;
  } widths[] = {{"AB", 2, 1, 13}, {"", 5, 1, 0}, {"A?B", 2, 1, 15}, {"A", 0, 2, 12}};
  for (const auto& w : widths)
    EXPECT_EQ(font->getTextWidth(w.text, w.spacing, w.scale), w.want) << w.text;

  // Scale 2, spacing 1: the second glyph's pen is 2 × 6 + 1 from the first.
  std::vector<double> glyphs;
  font->render(glyphs, "AB", 0xFFFFFF, 0x336699, 1, 10, 20, 1, 2);
  ASSERT_EQ(glyphs.size(), 12u);
  EXPECT_EQ(glyphs[1], 10 + 1 * 2);
  EXPECT_EQ(glyphs[2], 20 + 2 * 2);
  EXPECT_EQ(glyphs[7], 10 + 2 * 6 + 1);
  EXPECT_EQ(glyphs[3], 0x33);  // colour times white / 255: the colour's own bytes

  // Broken or missing descriptions leave a font without glyphs.
  for (const std::string& bad : {std::string("<font><chars><char id="), std::string("<x/>")}) {
    font->loadAngelCode(make<BitmapData>(4, 4), bad);
    EXPECT_TRUE(font->_glyphs.empty());
  }
  font->loadAngelCode(nullptr, xml);
  EXPECT_TRUE(font->_glyphs.empty());
  EXPECT_FALSE(font->cachedGraphics);
}

TEST_F(PxBitmapFontTest, StorageIsEmptiedAtEverySwitch) {
  PxBitmapFont::clearStorage();
  auto font = make<PxBitmapFont>();
  font->loadPixelizer(grid(), "ABC");
  auto entry = font->cachedGraphics;
  EXPECT_EQ(entry->useCount, 1);
  PxBitmapFont::store("small", font);
  EXPECT_EQ(PxBitmapFont::fetch("small").get(), font.get());
  EXPECT_FALSE(PxBitmapFont::fetch("large"));
  PxBitmapFont::clearStorage();
  EXPECT_FALSE(PxBitmapFont::fetch("small"));
  EXPECT_FALSE(font->cachedGraphics);
  EXPECT_FALSE(gx::GxG::bitmap->checkCache("font"));
}

}  // namespace
