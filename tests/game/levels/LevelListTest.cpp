/*
 * Checks the game's list of level titles against the level files in the source tree, in both
 * directions, so a title missing on either side fails by name.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "levels/LevelFile.h"

namespace {

using levels::LevelFile;

// No titles give an empty text, so comparing with "" passes only for an empty list and otherwise
// prints the titles.
std::string joined(const std::vector<std::string>& titles) {
  std::string text;
  for (const std::string& t : titles) text += (text.empty() ? "\"" : ", \"") + t + "\"";
  return text;
}

TEST(LevelListTest, TheGameCarriesNinetyLevelFiles) {
  const std::vector<std::string> carried = LevelFile::carried(KESTRANE_SOURCE_DIR);
  EXPECT_EQ(carried.size(), 90u);
  // The set drops repeats: 89 different titles with one named twice pass the count above, but give
  // 89 against 90 here.
  EXPECT_EQ(std::set<std::string>(carried.begin(), carried.end()).size(), carried.size())
      << "a title is named twice";
}

TEST(LevelListTest, NoLevelFileIsMissing) {
  std::vector<std::string> missing;
  // named() gives a path even when no file is there, so the disk is asked.
  for (const std::string& title : LevelFile::carried(KESTRANE_SOURCE_DIR))
    if (!std::filesystem::exists(LevelFile::named(KESTRANE_SOURCE_DIR, title).path))
      missing.push_back(title);
  EXPECT_EQ(joined(missing), "");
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
