#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "LevelFiles.h"
#include "game/util/LevelFixture.h"
#include "levels/Fairness.h"
#include "levels/InputPlan.h"
#include "levels/InputWindows.h"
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
  const Solution::Entry* entry = solution.forTiming(timing);
  ASSERT_TRUE(entry) << "the solution names no replay for the timing " << timing.name();
  const levels::RunResult r = LevelRun::play(timing, level.title, level.text(), entry->replay);
  EXPECT_TRUE(r.reached()) << r.describe();
  EXPECT_GT(r.limit, 0);
  EXPECT_TRUE(!r.wizard || r.ending) << r.describe();
  // The story ends in its last level, with the wizard.
  const std::vector<std::string> story = gametest::storyTitles();
  if (!story.empty() && level.title == story.back()) {
    EXPECT_TRUE(r.wizard) << r.describe();
  }
  EXPECT_TRUE(r.inTime()) << r.describe();
  // And that it is fair to a player at its place in the game.
  const auto demand =
      levels::Fairness::of(level.title, levels::Fairness::storyPlace(story, level.title));
  if (!demand || !r.inTime()) return;
  const std::vector<std::string> unfair =
      levels::Fairness::problems(*demand, *entry, r.seconds, r.limit);
  EXPECT_TRUE(unfair.empty()) << gametest::joined(unfair);
}

// The windows written into the solutions stay true: each run re-measures the
// tightest window of two levels of the story or the challenges, other levels
// each day, and every frame of it must still win. A failure names the level;
// `kestrane_solve --windows "<title>"` measures it again.
TEST(LevelWindowsTest, TheTightestWindowsOfTheDaysLevelsStillHold) {
  const std::vector<std::string> story = gametest::storyTitles();
  std::vector<LevelFile> judged;
  for (const LevelFile& level : gametest::levelFiles())
    if (levels::Fairness::of(level.title, levels::Fairness::storyPlace(story, level.title)))
      judged.push_back(level);
  ASSERT_FALSE(judged.empty());
  const auto day = std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now())
                       .time_since_epoch()
                       .count();
  for (std::size_t n = 0; n < 2; ++n) {
    const LevelFile& level = judged[(static_cast<std::size_t>(day) * 2 + n) % judged.size()];
    SCOPED_TRACE(level.title);
    const Solution solution = Solution::read(level.solution(KESTRANE_SOURCE_DIR).value_or(""));
    for (const Solution::Entry& entry : solution.entries) {
      const auto tightest = entry.tightest();
      if (!tightest) continue;
      levels::InputWindows::Options options;
      options.timings = entry.timings;
      options.seed = std::max(1, levels::InputPlan::seedOf(entry.replay));
      levels::InputWindows windows(level.title, level.text(), options);
      EXPECT_TRUE(windows.holds(levels::InputPlan::fromReplay(entry.replay), *tightest))
          << "the " << tightest->key << " at frame " << tightest->frame << " ("
          << tightest->frames() << " frames) under " << entry.timings.front().name();
    }
  }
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
