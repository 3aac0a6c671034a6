/*
 * Draws text into a state, captures the picture and measures the ink by colour. `text` adds an
 * object to the state, `shoot` draws and captures, and `find` gives the bounding box and pixel
 * count of one colour, within an area if corners are given. Comparing the edges of these boxes
 * lets the tests check layout without reference images. White is plain text; red marks a border or
 * a formatted range.
 */
#include <gtest/gtest.h>

#include <string>

#include "gx/text/GxText.h"
#include "gx/text/GxTextFormat.h"
#include "gx/text/TextRenderFixture.h"
#include "platform/BitmapData.h"

namespace {

using gx::make;
using gx::Ref;
using gx::text::GxText;
using gx::text::GxTextFormat;

constexpr std::uint32_t WHITE = 0xFFFFFF;
constexpr std::uint32_t RED = 0xFF0000;

class GxTextRenderTest : public TextRenderFixture {
 protected:
  Ref<GxText> text(double x, double y, double width, const std::string& s) {
    auto t = make<GxText>(x, y, width, s);
    state().add(t);
    return t;
  }
};

// The default font is the 5 x 8 pixel font at size 8: 5 pixels a glyph,
// 8 pixels a line, drawn 2 pixels inside the field.
TEST_F(GxTextRenderTest, ShortStringLeftAndCentredInAFieldWidth) {
  auto left = text(50, 50, 80, "Menu");
  auto centred = text(50, 80, 80, "Menu");
  centred->set_alignment("center");
  auto shot = shoot();

  Box l = find(*shot, WHITE, 40, 40, 320, 70);
  Box c = find(*shot, WHITE, 40, 70, 320, 100);
  // An empty box has no meaningful edges, so the test stops here if nothing was drawn.
  ASSERT_GT(l.count, 0);
  EXPECT_EQ(l.count, c.count);
  // The field starts at x = 50 and the ink 2 pixels inside it; four glyphs of 5 pixels then end by
  // 52 + 20.
  EXPECT_GE(l.left, 52);
  EXPECT_LE(l.right, 52 + 20);
  // One line of width 20 in an 80-wide sprite moves by floor(60 / 2).
  EXPECT_EQ(c.left - l.left, 30);
  EXPECT_EQ(c.top - l.top, 30);
  EXPECT_EQ(left->get_width(), 80);
  EXPECT_EQ(left->get_height(), 8 + 4);
  // Drawing has brought the picture up to date, so the flag is clear after the capture.
  EXPECT_FALSE(left->dirty);
}

TEST_F(GxTextRenderTest, ShadowLiesOneBorderSizeDownAndRight) {
  auto t = text(60, 60, 0, "Go");
  t->setBorderStyle(GxText::BORDER_SHADOW, RED, 2, 1);
  auto shot = shoot();
  Box white = find(*shot, WHITE);
  Box red = find(*shot, RED);
  ASSERT_GT(white.count, 0);
  ASSERT_GT(red.count, 0);
  // Size 2 at quality 1 draws copies at 1 and 2 pixels; the farther one sets the right and bottom
  // edges.
  EXPECT_EQ(red.right - white.right, 2);
  EXPECT_EQ(red.bottom - white.bottom, 2);
  EXPECT_EQ(red.left - white.left, 1);  // the nearer copy, one step of 1 pixel
  EXPECT_EQ(red.top - white.top, 1);
}

TEST_F(GxTextRenderTest, OutlineSurroundsTheTextOnEverySide) {
  for (std::int32_t style : {GxText::BORDER_OUTLINE, GxText::BORDER_OUTLINE_FAST}) {
    SCOPED_TRACE(style);
    auto t = text(60, 60, 0, "Go");
    t->setBorderStyle(style, RED, 1, 1);
    auto shot = shoot();
    Box white = find(*shot, WHITE);
    Box red = find(*shot, RED);
    ASSERT_GT(white.count, 0);
    EXPECT_EQ(white.left - red.left, 1);
    EXPECT_EQ(red.right - white.right, 1);
    EXPECT_EQ(white.top - red.top, 1);
    EXPECT_EQ(red.bottom - white.bottom, 1);
    // The next style is drawn at the same place, so this text has to leave the state or its ink
    // would be measured again.
    t->kill();
    state().remove(t);
  }
}

TEST_F(GxTextRenderTest, WrapsToTheFieldWidthAndGrowsInHeight) {
  auto t = text(40, 40, 64, "one two three four five");
  auto shot = shoot();
  // The 2 pixel margins leave 60 of the 64 pixels, or 12 glyphs. "one two three" needs 13, so
  // "three" wraps, and "three four five" needs 15, so "five" wraps too.
  EXPECT_EQ(t->get_textField()->get_numLines(), 3);  // "one two" "three four" "five"
  EXPECT_EQ(t->get_height(), 3 * 8 + 4);
  Box ink = find(*shot, WHITE);
  EXPECT_LE(ink.right, 40 + 62);
  EXPECT_GT(ink.height(), 16);
  t->set_wordWrap(false);
  t->set_fieldWidth(0);
  // Called only to lay the text out again after the two setters; the picture is not needed.
  shoot();
  EXPECT_EQ(t->get_textField()->get_numLines(), 1);
  // Without wrapping or a fixed width the field fits its text: 23 characters of 5 pixels plus the
  // margins.
  EXPECT_EQ(t->get_width(), 23 * 5 + 4);
}

TEST_F(GxTextRenderTest, RangeFormatColoursOnlyItsCharacters) {
  auto t = text(40, 40, 0, "aaaabbbbcccc");
  // The end index is exclusive: characters 4 to 7 turn red, covering x = 20 to 40 inside the
  // margin, and the "cccc" after them stays white.
  t->addFormat(make<GxTextFormat>(RED), 4, 8);
  auto shot = shoot();
  Box red = find(*shot, RED);
  Box white = find(*shot, WHITE);
  ASSERT_GT(red.count, 0);
  EXPECT_GE(red.left, 40 + 2 + 20);
  EXPECT_LT(red.right, 40 + 2 + 40);
  EXPECT_LT(white.left, red.left);
  EXPECT_GT(white.right, red.right);
}

TEST_F(GxTextRenderTest, CyrillicAndAccentedTextDraws) {
  auto ru = text(40, 40, 0, "Привет");
  auto es = text(40, 60, 0, "¿Añadir?");
  auto shot = shoot();
  // Width goes by characters, not bytes: the six Cyrillic letters take twelve bytes in UTF-8 but
  // only six glyphs.
  EXPECT_EQ(ru->get_textField()->get_textWidth(), 6 * 5);
  EXPECT_EQ(es->get_textField()->get_textWidth(), 8 * 5);
  // The area ends at y = 55, above the second text at 60, so only the Cyrillic ink is counted.
  Box ink = find(*shot, WHITE, 40, 40, 320, 55);
  EXPECT_GT(ink.count, 40);
  EXPECT_GT(ink.width(), 25);
}

}  // namespace
