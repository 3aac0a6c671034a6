/*
 * Loads the language file into one key-to-text table per language and looks texts up in the table
 * of the current one. A table's position in langData is its language index, so load appends a
 * table even for a language without data. A lookup before load, or with an index outside the
 * tables, ends like a missing key.
 */
#include "game/Translation.h"

#include <nlohmann/json.hpp>

#include "platform/Assets.h"
#include "platform/Lib.h"

namespace game {

namespace {

const char* const FILE = "assets/languages.json";

std::string textOf(const nlohmann::json& v) {
  // A value that is not a string is kept as its JSON text, so the number 12 becomes "12".
  return v.is_string() ? v.get<std::string>() : v.dump();
}

void trace(const std::string& text) {
  platform::Lib::trace("Translation.get: " + text);
}

// The languages of the file, or an empty array (logged) when it cannot be read.
nlohmann::json readLanguages() {
  std::optional<std::string> text = platform::Assets::getText(FILE);
  if (!text) return nlohmann::json::array();
  // With exceptions switched off, malformed text gives a discarded value; that is not an array
  // either, so the check below covers both cases.
  nlohmann::json langs = nlohmann::json::parse(*text, nullptr, false);
  if (!langs.is_array()) {
    platform::Lib::trace(std::string("Translation.load: ") + FILE +
                         " is not an array of languages");
    return nlohmann::json::array();
  }
  return langs;
}

}  // namespace

// Appends to what is already there: a second run without initStatics would put its tables at 5 to
// 9, beyond the language constants.
void Translation::load() {
  const nlohmann::json langs = readLanguages();
  for (std::int32_t i = 0; i < NUM_LANGS; ++i) {
    // Added before the data is looked at, so that a missing language keeps its slot; otherwise a
    // gap at 1 would move German from 3 to 2.
    auto& map = langData.emplace_back();
    const nlohmann::json* data = nullptr;
    if (static_cast<std::size_t>(i) < langs.size() && langs[i].is_object()) {
      auto it = langs[i].find("data");
      if (it != langs[i].end() && it->is_array()) data = &*it;
    }
    if (!data) {
      // Appended piece by piece: GCC 12 at -O3 reports a false out-of-bounds
      // copy for the same text built with a chain of operator+.
      std::string line = "Translation.load: language ";
      line.append(std::to_string(i)).append(" is missing in ").append(FILE);
      platform::Lib::trace(line);
      continue;
    }
    for (const nlohmann::json& entry : *data) {
      if (!entry.is_object()) continue;
      auto key = entry.find("key");
      auto value = entry.find("value");
      if (key == entry.end() || value == entry.end()) continue;
      // When a key occurs twice, the later entry wins.
      map[textOf(*key)] = textOf(*value);
    }
  }
}

std::optional<std::string> Translation::get(const std::string& key) {
  // The range is tested here because setLang takes any number.
  if (curLang >= 0 && static_cast<std::size_t>(curLang) < langData.size()) {
    const auto& map = langData[static_cast<std::size_t>(curLang)];
    if (auto it = map.find(key); it != map.end()) return it->second;
  }
  trace("Can't find key '" + key + "' in localization file");
  return std::nullopt;
}

void Translation::setLang(std::int32_t index) {
  curLang = index;
}

void Translation::setUp(std::int32_t lang) {
  load();
  setLang(lang);
}

bool Translation::isRussian() {
  return curLang == RUSSIAN;
}

void Translation::initStatics() {
  langData.clear();
  curLang = ENGLISH;
}

}  // namespace game
