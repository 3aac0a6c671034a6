#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <set>
#include <string>
#include <vector>

#include "levels/LevelFile.h"

namespace {

using levels::LevelFile;

std::string joined(const std::vector<std::string>& titles) {
  std::string text;
  for (const std::string& t : titles) text += (text.empty() ? "\"" : ", \"") + t + "\"";
  return text;
}

// The level files that must exist today: those made so far. Levels still
// being made are only reported. Once every level file exists, this list
// goes and every carried title is required.
const std::set<std::string>& requiredNow() {
  static const std::set<std::string> titles = [] {
    std::set<std::string> t = {"DarknessTest", "MultiMenu",        "Rematch",  "TestBooster",
                               "TestDarkness", "TestIce",          "TestRain", "TestSnow",
                               "TestWizard",   "TestWizardReverse"};
    // The first forty-six levels of the list and the sixteen death
    // challenges at its end.
    const std::vector<std::string> order = LevelFile::order(KESTRANE_SOURCE_DIR);
    for (std::size_t i = 0; i < order.size(); ++i)
      if (i < 46 || i >= 64) t.insert(order[i]);
    return t;
  }();
  return titles;
}

TEST(LevelListTest, TheGameCarriesNinetyLevelFiles) {
  const std::vector<std::string> carried = LevelFile::carried(KESTRANE_SOURCE_DIR);
  EXPECT_EQ(carried.size(), 90u);
  EXPECT_EQ(std::set<std::string>(carried.begin(), carried.end()).size(), carried.size())
      << "a title is named twice";
}

TEST(LevelListTest, NoLevelFileIsMissing) {
  std::vector<std::string> missing, missingRequired;
  for (const std::string& title : LevelFile::carried(KESTRANE_SOURCE_DIR)) {
    if (std::filesystem::exists(LevelFile::named(KESTRANE_SOURCE_DIR, title).path)) continue;
    missing.push_back(title);
    if (requiredNow().count(title) != 0) missingRequired.push_back(title);
  }
  if (!missing.empty())
    std::cout << "[   NOTE   ] " << missing.size()
              << " level files not made yet: " << joined(missing) << "\n";
  EXPECT_EQ(joined(missingRequired), "");
}

// A file of another title is never played: the game opens levels by the
// titles of its list only.
TEST(LevelListTest, EveryLevelFileIsOneTheGameCarries) {
  const std::vector<std::string> carried = LevelFile::carried(KESTRANE_SOURCE_DIR);
  std::vector<std::string> strays;
  for (const LevelFile& level : LevelFile::all(KESTRANE_SOURCE_DIR))
    if (std::find(carried.begin(), carried.end(), level.title) == carried.end())
      strays.push_back(level.title);
  EXPECT_EQ(joined(strays), "");
}

}  // namespace
