#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

#include "levels/Fairness.h"
#include "levels/LevelFile.h"

namespace levels {

// A failing case names its level, not the bytes of the record.
inline void PrintTo(const LevelFile& level, std::ostream* out) {
  *out << '"' << level.title << '"';
}

}  // namespace levels

namespace gametest {

// Every level file of the source tree: the game's levels as committed.
inline std::vector<levels::LevelFile> levelFiles() {
  return levels::LevelFile::all(KESTRANE_SOURCE_DIR);
}

// The story's part of the level order: its first 64 titles (the challenges
// follow them); fewer when the order is shorter.
inline std::vector<std::string> storyTitles() {
  constexpr auto STORY_LEVELS = static_cast<std::size_t>(levels::Fairness::STORY_LEVELS);
  std::vector<std::string> order = levels::LevelFile::order(KESTRANE_SOURCE_DIR);
  if (order.size() > STORY_LEVELS) order.resize(STORY_LEVELS);
  return order;
}

// Problems as one line, each followed by "; ".
inline std::string joined(const std::vector<std::string>& problems) {
  std::string text;
  for (const std::string& p : problems) text += p + "; ";
  return text;
}

// A level's title as a test name: letters and digits, the rest "_".
inline std::string levelTestName(const ::testing::TestParamInfo<levels::LevelFile>& info) {
  std::string name;
  for (char c : info.param.title) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return name;
}

}  // namespace gametest
