#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace game {

// The game's texts by key, one table per language, read from the carried
// file "assets/languages.json": an array of records {"name", "data": [{"key",
// "value"}, ...]}, one per language in index order.
class Translation {
 public:
  Translation() = delete;

  static constexpr std::int32_t ENGLISH = 0;
  static constexpr std::int32_t SPANISH = 1;
  static constexpr std::int32_t RUSSIAN = 2;
  static constexpr std::int32_t GERMAN = 3;
  static constexpr std::int32_t FRENCH = 4;
  static constexpr std::int32_t NUM_LANGS = 5;

  // Appends one table per language (NUM_LANGS of them, empty for a language
  // the file lacks; a file that cannot be read is logged).
  static void load();
  // The text of the key in the current language; a missing key logs
  // "Can't find key '<key>' in localization file" and gives nothing.
  static std::optional<std::string> get(const std::string& key);
  static void setLang(std::int32_t index);
  // The game's set-up at start: the tables loaded, the language chosen.
  static void setUp(std::int32_t lang);
  static bool isRussian();

  // The class's start values (no tables, English).
  static void initStatics();

  static inline std::vector<std::unordered_map<std::string, std::string>> langData;
  static inline std::int32_t curLang = ENGLISH;
};

}  // namespace game
