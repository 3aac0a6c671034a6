#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "LevelFiles.h"
#include "game/util/LevelFixture.h"
#include "levels/LevelFile.h"
#include "levels/LevelRun.h"
#include "levels/Solution.h"
#include "levels/Timing.h"

namespace levels {

// A failing case names its timing, not the bytes of the record.
inline void PrintTo(const Timing& timing, std::ostream* out) {
  *out << timing.name();
}

}  // namespace levels

namespace {

using levels::LevelFile;
using levels::LevelRun;
using levels::Solution;
using levels::Timing;

// Levels whose kept solution does not win yet with the steps of a 60 Hz
// display, as the game runs there. Each must still fail there: one that
// wins is to be struck from the list, which only ever shrinks.
const std::vector<std::string> FAILING_AT_60_HZ = {
    "A Trap",
    "A Turn of Events",
    "Death Challenge #11",
    "Death Challenge #6",
    "Entropy",
    "Fire Dance",
    "Frost Path",
    "Frozen Isles",
    "Like the Wind",
    "Magic",
    "Moonwalking",
    "Nobody Expects",
    "Overthrown",
    "Playing with Magic",
    "Primed",
    "Ramparts",
    "Smooth Sailing",
    "Switcheroo",
    "The Ascent",
    "The Magic Carpets",
    "The Mortar",
    "The Pillars of Fire",
    "The Sawmill",
    "The Stepping Pebbles",
    "The Stroll",
    "The Tunnel",
    "Tremor",
    "Tremors",
};

bool knownToFail(const std::string& title, const Timing& timing) {
  return timing == Timing::display60() &&
         std::find(FAILING_AT_60_HZ.begin(), FAILING_AT_60_HZ.end(), title) !=
             FAILING_AT_60_HZ.end();
}

// The proof that every level can be finished: its kept solution, played
// through the real game headless at the engine's fixed step and with the
// steps of a 60 Hz display, takes the hero into the exit with no death
// before the level's time limit; when the exit is the wizard, the end comic
// must open after the meeting too. The exit of a boss level is its boss's
// defeat: the skull carries it on its head, and the mortar orc gives up when
// it is entered. A level without a solution fails; make one with
// kestrane_solve (see the README).
class LevelSolutionTest : public gametest::LevelFixture,
                          public ::testing::WithParamInterface<std::tuple<LevelFile, Timing>> {};

TEST_P(LevelSolutionTest, TheKeptSolutionReachesTheExitInTime) {
  const auto& [level, timing] = GetParam();
  const auto text = level.solution(KESTRANE_SOURCE_DIR);
  ASSERT_TRUE(text) << "no solution at " << level.solutionPath(KESTRANE_SOURCE_DIR);
  const Solution solution = Solution::read(*text);
  EXPECT_TRUE(solution.problems.empty()) << solution.problems.front();
  const bool known = knownToFail(level.title, timing);
  const Solution::Entry* entry = known ? solution.bestFor(timing) : solution.forTiming(timing);
  ASSERT_TRUE(entry) << "the solution names no replay for the timing " << timing.name();
  const levels::RunResult r = LevelRun::play(timing, level.title, level.text(), entry->replay);
  if (known) {
    EXPECT_FALSE(r.inTime()) << "now wins at " << timing.name()
                             << ": strike it from FAILING_AT_60_HZ";
    return;
  }
  EXPECT_TRUE(r.reached()) << r.describe();
  EXPECT_GT(r.limit, 0);
  EXPECT_TRUE(!r.wizard || r.ending) << r.describe();
  // The story ends in its last level, with the wizard.
  const std::vector<std::string> story = gametest::storyTitles();
  if (!story.empty() && level.title == story.back()) {
    EXPECT_TRUE(r.wizard) << r.describe();
  }
  EXPECT_TRUE(r.inTime()) << r.describe();
}

// Every entry of the list names a level that still has a solution file.
TEST(LevelSolutionListTest, TheKnownFailuresAreLevels) {
  const std::vector<LevelFile> files = gametest::levelFiles();
  for (const std::string& title : FAILING_AT_60_HZ)
    EXPECT_TRUE(std::any_of(files.begin(), files.end(), [&](const LevelFile& f) {
      return f.title == title;
    })) << title;
}

std::string caseName(const ::testing::TestParamInfo<std::tuple<LevelFile, Timing>>& info) {
  std::string name = gametest::levelTestName({std::get<0>(info.param), info.index}) + "_at_";
  for (char c : std::get<1>(info.param).name()) name += c == '/' ? '_' : c;
  return name;
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelSolutionTest,
                         ::testing::Combine(::testing::ValuesIn(gametest::levelFiles()),
                                            ::testing::ValuesIn(Timing::proven())),
                         caseName);

}  // namespace
