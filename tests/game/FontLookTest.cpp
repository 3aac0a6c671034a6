// The game's fonts as its texts use them: named by asset id or by name, one
// file draws one way.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "game/DefaultAssetLibrary.h"
#include "gx/system/GxAssets.h"
#include "gx/text/GxText.h"
#include "platform/Assets.h"
#include "platform/BitmapData.h"
#include "platform/Font.h"
#include "platform/Utf8.h"
#include "runtime/Make.h"

namespace {

// The committed assets and manifest, as the game finds them beside it.
class FontLookTest : public gametest::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    const gametest::fs::path root = KESTRANE_SOURCE_DIR;
    gametest::fs::create_directory_symlink(root / "assets", dir / "assets");
    gametest::fs::copy_file(root / "manifest", dir / "manifest");
    platform::Assets::setLibrary(gx::make<game::DefaultAssetLibrary>());
  }

  // The picture of a text in the font, at the size the menus give it.
  static gx::Ref<platform::BitmapData> drawn(const std::string& font, bool byId, int size) {
    auto t = gx::make<gx::text::GxText>(0, 0, 200, "Start Начать");
    if (byId)
      t->set_font(font);
    else
      t->set_systemFont(font);
    t->set_size(size);
    t->calcFrame(true);
    return t->framePixels;
  }
};

TEST_F(FontLookTest, AFontNamedByIdDrawsAsByItsName) {
  struct Case {
    const char* id;
    const char* name;
    int size;
    bool sharp;
  } cases[] = {
      {"assets/fonts/Hardpixel.ttf", "Hardpixel", 10, true},
      {"assets/fonts/nokiafc22.ttf", "Nokia Cellphone FC Small", 8, true},
      {"assets/fonts/Kingthings_Petrock.ttf", "Kingthings Petrock", 24, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    gx::Ref<platform::BitmapData> byId = drawn(c.id, true, c.size);
    gx::Ref<platform::BitmapData> byName = drawn(c.name, false, c.size);
    ASSERT_TRUE(byId && byName);
    ASSERT_EQ(byId->width(), byName->width());
    ASSERT_EQ(byId->height(), byName->height());
    EXPECT_EQ(byId->getPixels(byId->rect()), byName->getPixels(byName->rect()));
    // Hard edges: every pixel fully drawn or not at all.
    int partial = 0;
    for (int y = 0; y < byId->height(); ++y)
      for (int x = 0; x < byId->width(); ++x) {
        const std::uint32_t a = byId->getPixel32(x, y) >> 24;
        if (a != 0 && a != 255) ++partial;
      }
    EXPECT_EQ(partial == 0, c.sharp) << partial << " pixels partly drawn";
  }
}

// Every letter of the five languages' texts has its own glyph in each of the
// game's fonts, and the caption font's Latin reads as Latin: n and N are not
// drawn as Cyrillic н and Н.
TEST_F(FontLookTest, TheGameFontsHoldEveryLetterOfTheFiveLanguagesAsItself) {
  const std::string texts = platform::Assets::getText("assets/languages.json").value_or("");
  ASSERT_FALSE(texts.empty());
  std::set<char32_t> letters;
  for (char32_t c : platform::Utf8::decode(texts))
    if (c >= 0x20) letters.insert(c);
  ASSERT_GT(letters.size(), 100u);
  for (const auto& f : game::DefaultAssetLibrary::fonts()) {
    if (f.id.find("assets/fonts/") != 0 || f.name == gx::system::GxAssets::FONT_DEFAULT ||
        f.name == gx::system::GxAssets::FONT_DEBUGGER)
      continue;
    SCOPED_TRACE(f.name);
    gx::Ref<platform::Font> font = platform::Font::find(f.name);
    ASSERT_TRUE(font);
    std::u32string missing;
    for (char32_t c : letters)
      if (!font->provides(c)) missing += c;
    EXPECT_TRUE(missing.empty()) << platform::Utf8::encode(missing.data(), missing.size());
  }
  gx::Ref<platform::Font> caption = platform::Font::find("Kingthings Petrock");
  auto picture = [&](const char* letter) {
    gx::Ref<platform::BitmapData> b = caption->render(letter, 24, platform::Font::REGULAR, 0);
    return b ? b->getPixels(b->rect()) : std::vector<std::uint8_t>();
  };
  EXPECT_NE(picture("n"), picture("н"));
  EXPECT_NE(picture("N"), picture("Н"));
}

// The Russian menus set their texts in Hardpixel at size 10 where the English
// ones use the engine's font at size 8: a Cyrillic letter takes as much room
// as a Latin one in Hardpixel, and little more than an English letter does.
TEST_F(FontLookTest, HardpixelSetsCyrillicAsWideAsLatin) {
  gx::Ref<platform::Font> hardpixel = platform::Font::find("Hardpixel");
  gx::Ref<platform::Font> english = platform::Font::find(gx::system::GxAssets::FONT_DEFAULT);
  ASSERT_TRUE(hardpixel && english);
  const std::string latin = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
  const std::string cyrillic = "абвгдеёжзийклмнопрстуфхцчшщъыьэюяАБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ";
  const double perLatin = hardpixel->measure(latin, 10, 0) / 52.0;
  const double perCyrillic = hardpixel->measure(cyrillic, 10, 0) / 66.0;
  const double perEnglish = english->measure(latin, 8, 0) / 52.0;
  EXPECT_NEAR(perCyrillic / perLatin, 1.0, 0.1) << perCyrillic << " against " << perLatin;
  EXPECT_LE(perCyrillic, perEnglish * 1.25) << perCyrillic << " against " << perEnglish;
}

}  // namespace
