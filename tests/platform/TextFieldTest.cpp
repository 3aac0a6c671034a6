#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "platform/BitmapData.h"
#include "platform/Font.h"
#include "platform/Lib.h"
#include "platform/Sprite.h"
#include "platform/Stage.h"
#include "platform/TextField.h"
#include "platform/TextFormat.h"
#include "runtime/Make.h"

namespace {

using gx::make;
using gx::Ref;
using platform::BitmapData;
using platform::Font;
using platform::TextField;
using platform::TextFieldAutoSize;
using platform::TextFormat;

const std::string PIXEL = "Test Pixel";
const std::string SANS = "Test Sans";

class TextFieldTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Font::clearRegistry();
    // The order matters: the font registered first stands in for unknown names, and a test below
    // expects that to be the pixel font.
    Font::registerFont(PIXEL, "assets/fonts/nokiafc22.ttf", false);
    Font::registerFont(SANS, "assets/fonts/arial.ttf", true);
  }
  void TearDown() override { Font::clearRegistry(); }

  Ref<TextField> field(const std::string& text, const std::string& font = PIXEL, double size = 8) {
    auto f = make<TextField>();
    auto fmt = make<TextFormat>(font, size, 0xFFFFFFu);
    // The default format is set before the text because new text takes the default format that is
    // current when it is assigned.
    f->set_defaultTextFormat(*fmt);
    f->set_text(text);
    return f;
  }

  // Pixels of the drawn text that are not transparent, as a bounding box.
  struct Box {
    // The extremes are chosen so that the first inked pixel replaces all four. If nothing is
    // inked, `count` stays 0 and the edges mean nothing.
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1, count = 0;
  };
  // An `rgb` of 0 accepts every colour, so this helper cannot be asked for black alone.
  static Box inked(const BitmapData& b, std::uint32_t rgb = 0) {
    Box box;
    for (int y = 0; y < b.height(); ++y)
      for (int x = 0; x < b.width(); ++x) {
        const std::uint32_t p = b.getPixel32(x, y);
        // The top byte is alpha. Partly transparent pixels count as ink too.
        if ((p >> 24) == 0 || (rgb && (p & 0xFFFFFF) != rgb)) continue;
        box.left = std::min(box.left, x);
        box.top = std::min(box.top, y);
        box.right = std::max(box.right, x);
        box.bottom = std::max(box.bottom, y);
        ++box.count;
      }
    return box;
  }
};

TEST_F(TextFieldTest, PixelFontMeasuresFivePixelsAGlyphAndDrawsHardEdges) {
  auto f = field("Hello");
  f->set_autoSize(TextFieldAutoSize::LEFT);
  // Five characters of 5 pixels make 25. The field adds the 2 pixel gutter on both sides: 25 + 4 =
  // 29 wide and 8 + 4 = 12 high.
  EXPECT_EQ(f->get_textWidth(), 25);
  EXPECT_EQ(f->get_textHeight(), 8);
  EXPECT_EQ(f->get_numLines(), 1);
  EXPECT_EQ(f->get_width(), 29);
  EXPECT_EQ(f->get_height(), 12);
  auto bmp = make<BitmapData>(40, 16, true, 0u);
  f->drawTo(*bmp, platform::Matrix());
  // With smoothing off, each pixel is either fully transparent or opaque white; one partly covered
  // edge pixel would fail here.
  for (std::uint32_t p : bmp->pixels()) EXPECT_TRUE((p >> 24) == 0 || p == 0xFFFFFFFFu);
  Box box = inked(*bmp);
  EXPECT_GE(box.left, 2);
  EXPECT_GE(box.top, 2);
  EXPECT_LE(box.bottom, 2 + 8);
}

// On the display list a field shows what drawTo draws, moved and scaled by
// its transform.
TEST_F(TextFieldTest, OnTheDisplayListItShowsItsBoxUnderItsTransform) {
  platform::WindowOptions o;
  o.width = 160;
  o.height = 120;
  platform::Stage* stage = platform::Lib::init(o);
  auto f = field("Hi!");
  auto alone = make<BitmapData>(100, 100, true, 0u);
  f->drawTo(*alone, platform::Matrix());
  // White is asked for explicitly so that the same search works on the captured window, whose
  // opaque background would otherwise count as ink.
  const Box drawn = inked(*alone, 0xFFFFFF);
  ASSERT_GT(drawn.count, 0);

  f->x = 10;
  f->y = 20;
  f->scaleX = f->scaleY = 2;
  platform::Lib::current()->addChild(f);
  stage->render();
  const Box shown = inked(*stage->capture(), 0xFFFFFF);
  // At scale 2 a source pixel x covers window pixels 10 + 2x and 10 + 2x + 1. The left edge is
  // therefore the first of a pair and the right edge the second, and each source pixel gives 4
  // shown ones.
  EXPECT_EQ(shown.left, 10 + 2 * drawn.left);
  EXPECT_EQ(shown.top, 20 + 2 * drawn.top);
  EXPECT_EQ(shown.right, 10 + 2 * drawn.right + 1);
  EXPECT_EQ(shown.bottom, 20 + 2 * drawn.bottom + 1);
  EXPECT_EQ(shown.count, 4 * drawn.count);

  f->set_text("");
  stage->render();
  EXPECT_EQ(inked(*stage->capture(), 0xFFFFFF).count, 0) << "a change shows at the next frame";
  // The fixture does not know about this window, and a later `Lib::init` would throw while it is
  // still open.
  platform::Lib::shutdown();
}

TEST_F(TextFieldTest, EmptyTextHasOneLineAndNoSize) {
  auto f = field("");
  EXPECT_EQ(f->get_textWidth(), 0);
  EXPECT_EQ(f->get_textHeight(), 0);
  EXPECT_EQ(f->get_numLines(), 1);
}

TEST_F(TextFieldTest, LinesBreakAtNewlinesAndWrapAtWordsOrCharacters) {
  struct Case {
    const char* text;
    double width;
    int lines;
    int textWidth;
  };
  // The 4 in each width is the gutter on both sides. Nine characters need 45, so at 44 "bbbb"
  // moves to a line of its own and the widest line is 4 * 5 = 20. The ten-letter word is cut into
  // 4, 4 and 2 letters. In the first case "\r\n" counts as one break and a lone "\r" as one too,
  // which gives 4 lines.
  const Case cases[] = {
      {"ab\ncd\r\nef\rg", 200, 4, 10},
      {"aaaa bbbb cccc", 4 + 45, 2, 45},  // "aaaa bbbb" fits exactly
      {"aaaa bbbb cccc", 4 + 44, 3, 20},
      {"abcdefghij", 4 + 20, 3, 20},  // one long word cut between characters
      {"a   b", 4 + 5, 2, 5},         // the break swallows the spaces
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    auto f = field(c.text);
    f->set_wordWrap(true);
    f->set_width(c.width);
    EXPECT_EQ(f->get_numLines(), c.lines);
    EXPECT_EQ(f->get_textWidth(), c.textWidth);
    EXPECT_EQ(f->get_textHeight(), 8 * c.lines);
  }
}

TEST_F(TextFieldTest, AlignmentPlacesEachLineInsideTheGutter) {
  // The field leaves 54 - 4 = 50 pixels for text that is 15 wide, so 35 are spare. Right alignment
  // moves the line by all 35, and centring by half, 17.5, rounded down to 17.
  for (const auto& [align, left] :
       {std::pair{std::string("left"), 2}, {"center", 2 + 17}, {"right", 2 + 35}}) {
    SCOPED_TRACE(align);
    auto f = field("abc");
    auto fmt = make<TextFormat>();
    fmt->align = align;
    // Only `align` is set in this format. The unset members leave the font and size as they were,
    // otherwise the text would not stay 15 wide.
    f->setTextFormat(*fmt);
    f->set_width(54);
    auto bmp = make<BitmapData>(60, 12, true, 0u);
    // The matrix moves the drawing 3 pixels to the right, which is why 3 is added to the expected
    // edge.
    f->drawTo(*bmp, platform::Matrix(1, 0, 0, 1, 3, 0));
    Box box = inked(*bmp);
    EXPECT_EQ(box.left, 3 + left);  // "a" fills its cell from the left
  }
}

TEST_F(TextFieldTest, RangeFormatsChangeOnlyTheirCharacters) {
  auto f = field("aaaa");
  auto red = make<TextFormat>();
  red->color = 0xFF0000u;
  // The end index is exclusive, so this colours characters 1 and 2, and the next call adds
  // character 3.
  f->setTextFormat(*red, 1, 3);
  f->setTextFormat(*red, 3);  // end -1: one character
  EXPECT_EQ(*f->getCharFormat(0)->color, 0xFFFFFFu);
  EXPECT_EQ(*f->getCharFormat(1)->color, 0xFF0000u);
  EXPECT_EQ(*f->getCharFormat(3)->color, 0xFF0000u);
  auto bmp = make<BitmapData>(30, 12, true, 0u);
  f->set_autoSize(TextFieldAutoSize::LEFT);
  f->drawTo(*bmp, platform::Matrix());
  // The second character begins at 2 + 5 = 7, so white ink must end before that column and red ink
  // must not start earlier.
  EXPECT_LT(inked(*bmp, 0xFFFFFF).right, 7);
  EXPECT_GE(inked(*bmp, 0xFF0000).left, 7);
  // A new text takes the default format again.
  f->set_text("bb");
  EXPECT_EQ(*f->getCharFormat(1)->color, 0xFFFFFFu);
}

// Layout decides menus, so the numbers are pinned: the same on every machine.
TEST_F(TextFieldTest, SansMeasuresTheSameEverywhere) {
  auto f = field("Options Опции", SANS, 16);
  // Latin and Cyrillic letters are measured together, so a change in the metrics of either script
  // shows up in this sum.
  EXPECT_EQ(f->get_textWidth(), 107);
  EXPECT_EQ(f->get_textHeight(), 18);
  auto bold = field("Options", SANS, 16);
  auto b = make<TextFormat>();
  b->bold = true;
  bold->setTextFormat(*b);
  // Bold is only required to be wider than regular; its exact width is not pinned.
  EXPECT_GT(bold->get_textWidth(), field("Options", SANS, 16)->get_textWidth());
}

TEST_F(TextFieldTest, UnknownFontNamesUseTheFirstRegisteredFontAndBadFilesDrawNothing) {
  // Three characters at 5 pixels each show that the pixel font was used.
  EXPECT_EQ(field("abc", "Times New Roman")->get_textWidth(), 15);
  // Registering a file that cannot be read does not fail by itself. The name counts as known, so
  // there is no fallback to the first font, and the text measures 0 and draws nothing.
  Font::registerFont("Missing", "assets/fonts/none.ttf", false);
  auto f = field("abc", "Missing");
  EXPECT_EQ(f->get_textWidth(), 0);
  auto bmp = make<BitmapData>(10, 10, true, 0u);
  f->drawTo(*bmp, platform::Matrix());
  EXPECT_EQ(inked(*bmp).count, 0);
  testing::internal::CaptureStdout();
  EXPECT_FALSE(Font::load("assets/fonts/none.ttf"));
  EXPECT_FALSE(Font::load("assets/fonts/other.ttf"));
  testing::internal::GetCapturedStdout();
}

// A file has one look: named by its path it is the font registered for that
// path, pixel font or not, whichever came first; a file nobody registered
// goes by the family name inside it.
TEST_F(TextFieldTest, AFontFileLoadedByIdIsTheOneRegisteredForIt) {
  gx::Ref<Font> pixel = Font::load("assets/fonts/nokiafc22.ttf");
  ASSERT_TRUE(pixel);
  EXPECT_EQ(pixel->fontName, PIXEL);
  EXPECT_FALSE(pixel->antiAliased);
  // Loading by path returns the registered object itself, not a second copy of the font.
  EXPECT_EQ(Font::load("assets/fonts/arial.ttf"), Font::find(SANS));

  Font::clearRegistry();
  gx::Ref<Font> loaded = Font::load("assets/fonts/nokiafc22.ttf");
  ASSERT_TRUE(loaded);
  EXPECT_NE(loaded->fontName, PIXEL);
  // Loading an unregistered file also registers it, so it can then be found under its family name.
  EXPECT_EQ(Font::find(loaded->fontName), loaded);
  // Named afterwards, the file goes by that name when loaded by id again.
  gx::Ref<Font> named = Font::registerFont(PIXEL, "assets/fonts/nokiafc22.ttf", false);
  EXPECT_EQ(Font::load("assets/fonts/nokiafc22.ttf"), named);
}

}  // namespace
