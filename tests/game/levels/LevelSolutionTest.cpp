#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LevelFiles.h"
#include "game/util/LevelFixture.h"
#include "levels/LevelFile.h"
#include "levels/LevelRun.h"

namespace {

using levels::LevelFile;
using levels::LevelRun;

// The proof that every level can be finished: its kept solution, played
// through the real game headless, takes the hero into the exit with no death
// before the level's time limit; when the exit is the wizard, the end comic
// must open after the meeting too. The exit of a boss level is its boss's
// defeat: the skull carries it on its head, and the mortar orc gives up when
// it is entered. A level without a solution fails; make one with
// kestrane_solve (see the README).
class LevelSolutionTest : public gametest::LevelFixture,
                          public ::testing::WithParamInterface<LevelFile> {};

TEST_P(LevelSolutionTest, TheKeptSolutionReachesTheExitInTime) {
  const LevelFile& level = GetParam();
  const auto replay = level.solution(KESTRANE_SOURCE_DIR);
  ASSERT_TRUE(replay) << "no solution at " << level.solutionPath(KESTRANE_SOURCE_DIR);
  const levels::RunResult r = LevelRun::play(level.title, level.text(), *replay);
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

INSTANTIATE_TEST_SUITE_P(Levels, LevelSolutionTest, ::testing::ValuesIn(gametest::levelFiles()),
                         gametest::levelTestName);

}  // namespace
