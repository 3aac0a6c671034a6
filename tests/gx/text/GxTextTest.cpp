/*
 * Drives GxText and GxTextFormat through their setters and checks what reaches the format list,
 * the text field and the pixels. The setters leave their work pending in the dirty flag, and
 * calcFrame does the drawing and clears it. Tests therefore call calcFrame before a setter whose
 * effect on the flag matters, since a flag left over from an earlier change would hide the result.
 */
#include <gtest/gtest.h>

#include "gx/GxGFrontEnds.h"
#include "gx/system/GxAssets.h"
#include "gx/system/frontEnds/BitmapFrontEnd.h"
#include "gx/text/GxText.h"
#include "gx/text/GxTextFormat.h"
#include "gx/text/TextRenderFixture.h"

namespace {

using gx::make;
using gx::Ref;
using gx::text::GxText;
using gx::text::GxTextFormat;

using GxTextTest = TextRenderFixture;

TEST_F(GxTextTest, BorderSettersMaskClampAndMarkDirtyOnlyWithABorder) {
  auto t = make<GxText>(0, 0, 100, "x");
  t->calcFrame();
  // Only the low 24 bits are kept, so 0x12345678 loses its top byte 0x12.
  EXPECT_EQ(t->set_borderColor(0x12345678), 0x345678);
  EXPECT_EQ(t->borderColor, 0x345678);
  EXPECT_FALSE(t->dirty);  // no border yet
  EXPECT_EQ(t->set_borderQuality(-0.5), 0);
  EXPECT_EQ(t->set_borderQuality(3), 1);
  t->set_borderStyle(GxText::BORDER_OUTLINE);
  EXPECT_TRUE(t->dirty);
  t->calcFrame();
  t->set_borderSize(2);
  EXPECT_TRUE(t->dirty);
  t->calcFrame();
  // The style is already BORDER_OUTLINE, so setting it again must not cause a redraw.
  t->set_borderStyle(GxText::BORDER_OUTLINE);
  EXPECT_FALSE(t->dirty);
}

TEST_F(GxTextTest, TextColourAndAlignmentSetters) {
  auto t = make<GxText>(0, 0, 100, "abc");
  t->calcFrame();
  EXPECT_EQ(t->set_text("abc"), "abc");
  EXPECT_FALSE(t->dirty);
  t->set_text("abd");
  EXPECT_TRUE(t->dirty);
  t->calcFrame();
  EXPECT_EQ(t->set_color(static_cast<std::int32_t>(0xFFFFFFFF)), 0xFFFFFF);
  EXPECT_FALSE(t->dirty);  // already the default format's colour
  EXPECT_EQ(t->set_color(static_cast<std::int32_t>(0xFF112233)), 0x112233);
  EXPECT_TRUE(t->dirty);
  EXPECT_FALSE(t->isColored);  // the colour is in the text, not a tint
  // Alignment names are case-sensitive: "Center" is not accepted and the old value stays.
  t->set_alignment("Center");
  EXPECT_EQ(t->get_alignment(), "left");
  t->set_alignment("right");
  EXPECT_EQ(t->get_alignment(), "right");
  // The fraction is dropped, not rounded: 12.9 gives 12.
  t->set_size(12.9);
  EXPECT_EQ(t->get_size(), 12);
  EXPECT_EQ(t->get_font(), gx::system::GxAssets::FONT_DEFAULT);
}

TEST_F(GxTextTest, EmptyTextIsNotRasterisedAndKeepsItsHeight) {
  auto t = make<GxText>(0, 0, 50, "");
  EXPECT_TRUE(t->dirty);
  EXPECT_EQ(t->get_pixels()->height(), 1);
  t->calcFrame();
  EXPECT_FALSE(t->dirty);
  EXPECT_EQ(t->get_pixels()->height(), 1);
  t->set_text("Hi");
  t->calcFrame();
  EXPECT_EQ(t->get_pixels()->height(), 12);
  // Emptying the text does not shrink the graphic: it keeps the 12 pixels that "Hi" needed, just
  // as a text empty from the start keeps its 1.
  t->set_text("");
  t->calcFrame();
  EXPECT_EQ(t->get_pixels()->height(), 12);
}

TEST_F(GxTextTest, FieldWidthZeroSizesToTheTextAndStopsWrapping) {
  auto t = make<GxText>(0, 0, 0, "Hello");
  EXPECT_FALSE(t->get_wordWrap());
  EXPECT_TRUE(t->get_autoSize());
  EXPECT_EQ(t->get_fieldWidth(), 29);
  // While auto size is on, the requested 60 gives way to the measured width of "Hello", 29. The
  // same call holds once auto size is off.
  t->set_fieldWidth(60);
  EXPECT_EQ(t->get_fieldWidth(), 29 + 0) << "auto size still follows the text";
  t->set_autoSize(false);
  t->set_fieldWidth(60);
  EXPECT_EQ(t->get_fieldWidth(), 60);
}

TEST_F(GxTextTest, FormatRangesKeepTheirOrderWhenOneIsRemoved) {
  auto t = make<GxText>(0, 0, 0, "abcdefgh");
  auto a = make<GxTextFormat>(0xFF0000);
  auto b = make<GxTextFormat>(0x00FF00);
  auto c = make<GxTextFormat>(0x0000FF);
  // Added with starts 6, 0 and 3, the formats end up ordered by start: a, b, c.
  t->addFormat(c, 6, 8);
  t->addFormat(a, 0, 2);
  t->addFormat(b, 3, 5);
  ASSERT_EQ(t->_formats.size(), 3u);
  EXPECT_EQ(t->_formats[0], a);
  EXPECT_EQ(t->_formats[2], c);
  t->removeFormat(a);
  ASSERT_EQ(t->_formats.size(), 2u);
  EXPECT_EQ(t->_formats[0], b);
  EXPECT_EQ(t->_formats[1], c);
  t->calcFrame();
  // Removing a format that is not listed still marks the text dirty.
  t->removeFormat(a);  // not in the list any more
  EXPECT_TRUE(t->dirty);
  t->calcFrame();
  EXPECT_EQ(*t->get_textField()->getCharFormat(7)->color, 0x0000FFu);
  EXPECT_EQ(*t->get_textField()->getCharFormat(0)->color, 0xFFFFFFu);
}

TEST_F(GxTextTest, RangesPastTheTextAreCutOrSkipped) {
  auto t = make<GxText>(0, 0, 0, "abcd");
  // The text has four characters, so 2..99 is cut to 2..4 and colours characters 2 and 3. The next
  // range starts at 4, past the last character, and is skipped.
  t->addFormat(make<GxTextFormat>(0xFF0000), 2, 99);
  t->addFormat(make<GxTextFormat>(0x00FF00), 4, 6);
  t->calcFrame();
  auto* field = t->get_textField();
  EXPECT_EQ(*field->getCharFormat(1)->color, 0xFFFFFFu);
  EXPECT_EQ(*field->getCharFormat(3)->color, 0xFF0000u);
}

TEST_F(GxTextTest, TextFormatRangeValues) {
  auto empty = make<GxTextFormat>();
  EXPECT_EQ(empty->start, -1);
  EXPECT_EQ(empty->end, -1);
  EXPECT_EQ(empty->borderColor, 0);
  EXPECT_FALSE(empty->format->color);
  EXPECT_FALSE(empty->format->bold);
  // A start below -1 is raised to -1, so -5 becomes -1, while the end 0 is kept as given.
  auto f = make<GxTextFormat>(static_cast<std::int32_t>(0xAA112233), true, std::nullopt,
                              static_cast<std::int32_t>(0xFFFFFFFF), -5, 0);
  EXPECT_EQ(*f->format->color, 0x112233u);
  EXPECT_EQ(f->borderColor, 0xFFFFFF);
  EXPECT_EQ(f->start, -1);
  EXPECT_EQ(f->end, 0);
  f->destroy();
  EXPECT_FALSE(f->format);
  EXPECT_EQ(f->borderColor, 0xFFFFFF);
}

TEST_F(GxTextTest, AlphaReachesRefreshedFramePixels) {
  auto t = make<GxText>(0, 0, 0, "A");
  t->set_alpha(0.5);
  EXPECT_TRUE(t->useColorTransform);
  t->calcFrame(true);
  ASSERT_TRUE(t->framePixels);
  std::uint32_t most = 0;
  // The top byte of a pixel is its alpha; half of 255 is 127.5, which is cut to 127.
  for (std::uint32_t p : t->framePixels->pixels()) most = std::max(most, p >> 24);
  EXPECT_EQ(most, 127u);
}

TEST_F(GxTextTest, DestroyReleasesTheGraphicAndLaterCallsDoNothing) {
  auto t = make<GxText>(0, 0, 0, "A");
  // The key is copied because destroy lets go of cachedGraphics, and the cache is asked for it
  // afterwards.
  const std::string key = t->cachedGraphics->key;
  EXPECT_EQ(key.rfind("text", 0), 0u);
  EXPECT_TRUE(gx::GxG::bitmap->checkCache(key));
  t->destroy();
  EXPECT_FALSE(gx::GxG::bitmap->checkCache(key));
  t->calcFrame();
  t->set_text("B");
  EXPECT_EQ(t->get_fieldWidth(), 0);
}

}  // namespace
