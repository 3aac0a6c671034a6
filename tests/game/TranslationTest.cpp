/*
 * Checks text lookup by language: SetUp loads the tables, setLang picks one by its index, and get
 * gives the text for a key or an empty optional. The tables and the chosen language are static, so
 * each test sets its own language before its lookups.
 */
#include "game/Translation.h"

#include <gtest/gtest.h>

#include "GameFixture.h"

namespace {

using game::Translation;

class TranslationTest : public gametest::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    platform::Assets::initialize();
    Translation::load();
  }
};

TEST_F(TranslationTest, EveryLanguageLoadsAndNamesTheLanguages) {
  // An assertion that stops the test, because the loop below indexes langData by language.
  ASSERT_EQ(Translation::langData.size(), 5u);
  const char* names[] = {"English", "Español", "Русский", "Deutsch", "Français"};
  const char* keys[] = {"en_US", "es_ES", "ru_RU", "de_DE", "fr_FR"};
  for (std::int32_t lang = 0; lang < Translation::NUM_LANGS; ++lang) {
    Translation::setLang(lang);
    EXPECT_GT(Translation::langData[lang].size(), 100u) << lang;
    // Each table spells the language names alike: de_DE gives Deutsch even while French is chosen.
    for (int k = 0; k < 5; ++k) EXPECT_EQ(Translation::get(keys[k]), names[k]) << lang;
    EXPECT_TRUE(Translation::get("LEVEL_NAME_80")) << lang;
  }
  Translation::setLang(Translation::ENGLISH);
  // Placeholders come back unfilled; get does no formatting.
  EXPECT_EQ(Translation::get("LOADING"), "Loading... %d / 100");
  EXPECT_EQ(Translation::get("HINT_2"), "Press {STOP} to stop");
}

TEST_F(TranslationTest, MissingKeyLogsTheMessageAndGivesNothing) {
  // English has LOADING and French lacks it, so this also shows that there is no fallback to
  // English.
  Translation::setLang(Translation::FRENCH);
  testing::internal::CaptureStdout();
  EXPECT_EQ(Translation::get("LOADING"), std::nullopt);
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "Translation.get: Can't find key 'LOADING' in localization file\n");
}

TEST_F(TranslationTest, RussianAndLoadingTwice) {
  Translation::setLang(Translation::RUSSIAN);
  EXPECT_TRUE(Translation::isRussian());
  Translation::setLang(Translation::GERMAN);
  EXPECT_FALSE(Translation::isRussian());
  // A second load appends five more tables; lookups keep to the first five.
  Translation::load();
  EXPECT_EQ(Translation::langData.size(), 10u);
  EXPECT_EQ(Translation::get("de_DE"), "Deutsch");
}

TEST_F(TranslationTest, AnIndexOutsideTheTablesFindsNothing) {
  Translation::setLang(-1);
  testing::internal::CaptureStdout();
  // The log is captured and dropped; only the empty result matters here.
  EXPECT_EQ(Translation::get("en_US"), std::nullopt);
  testing::internal::GetCapturedStdout();
}

}  // namespace
