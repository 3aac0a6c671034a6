#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "LevelFiles.h"
#include "levels/Fairness.h"
#include "levels/LevelFile.h"
#include "levels/Solution.h"
#include "levels/Trend.h"

namespace {

using levels::Fairness;
using levels::LevelFile;
using levels::Solution;
using levels::Trend;

std::optional<int> tightestOf(const std::string& title) {
  const LevelFile level = LevelFile::named(KESTRANE_SOURCE_DIR, title);
  return Trend::tightest(Solution::read(level.solution(KESTRANE_SOURCE_DIR).value_or("")));
}

// What each part of the game may ask: the first half of the story the
// widest windows, the death challenges the narrowest and the closest clock.
TEST(FairnessTest, ThePlaceInTheGameSetsTheNarrowestWindowAndTheMargin) {
  struct Case {
    std::string title;
    int place;
    std::optional<Fairness::Demand> demand;
  };
  const std::vector<Case> cases = {
      {"The Floating Isles", 1, Fairness::Demand{4, 1.3}},
      {"Half Way", 32, Fairness::Demand{4, 1.3}},
      {"Past Half", 33, Fairness::Demand{3, 1.3}},
      {"Overthrown", 64, Fairness::Demand{3, 1.3}},
      {"Death Challenge #1", 0, Fairness::Demand{2, 1.15}},
      {"Death Challenge #16", 0, Fairness::Demand{2, 1.15}},
      {"TestIce", 0, std::nullopt},
      {"MultiMenu", 0, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    const auto d = Fairness::of(c.title, c.place);
    ASSERT_EQ(d.has_value(), c.demand.has_value());
    if (!d) continue;
    EXPECT_EQ(d->window, c.demand->window);
    EXPECT_DOUBLE_EQ(d->margin, c.demand->margin);
  }
}

// A level's place in the story is its place in the level order, counted
// only among the story's levels.
TEST(FairnessTest, TheStoryPlaceCountsOnlyTheStorysPartOfTheOrder) {
  std::vector<std::string> order;
  for (int i = 1; i <= Fairness::STORY_LEVELS + 2; ++i) order.push_back("L" + std::to_string(i));
  EXPECT_EQ(Fairness::storyPlace(order, "L1"), 1);
  EXPECT_EQ(Fairness::storyPlace(order, "L64"), Fairness::STORY_LEVELS);
  EXPECT_EQ(Fairness::storyPlace(order, "L65"), 0);
  EXPECT_EQ(Fairness::storyPlace(order, "Elsewhere"), 0);
  EXPECT_EQ(Fairness::storyPlace({"A", "B"}, "B"), 2);
}

TEST(FairnessTest, NarrowWindowsAClockTooCloseAndUnmeasuredWindowsAreNamed) {
  const Fairness::Demand story{4, 1.3};
  Solution::Entry entry;
  entry.windows = {{"jump", 90, 2, 1}, {"stop", 175, 1, 2}, {"jump", 200, 0, 2}};
  // 4, 4 and 3 frames; 13 s is exactly 1.3 times 10 s.
  const auto found = Fairness::problems(story, entry, 10, 13);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0], "the jump at frame 200 has a window of 3 frames, under 4");

  const auto close = Fairness::problems(story, entry, 10, 12.9);
  ASSERT_EQ(close.size(), 2u);
  EXPECT_EQ(close[1], "its time limit of 12.9 s is under 1.3 times the solution's 10 s");

  EXPECT_EQ(Fairness::problems(story, Solution::Entry{}, 1, 10),
            std::vector<std::string>{"its solution's windows were never measured"});
}

TEST(TrendTest, RankCorrelationFollowsTheOrderNotTheSizes) {
  struct Case {
    std::vector<double> x, y;
    double rho;
  };
  const std::vector<Case> cases = {
      {{1, 2, 3, 4}, {1, 10, 100, 1000}, 1},
      {{1, 2, 3, 4}, {9, 5, 4, 1}, -1},
      // Ties share their mean rank: ranks 1, 2.5, 2.5, 4 against 1..4.
      {{1, 2, 3, 4}, {1, 5, 5, 9}, 0.9486832980505138},
      {{1, 2, 3}, {7, 7, 7}, 0},
  };
  for (const Case& c : cases) EXPECT_NEAR(Trend::spearman(c.x, c.y), c.rho, 1e-12);
  // Places without a window are skipped, not counted as narrow.
  EXPECT_DOUBLE_EQ(Trend::alongOrder({9, std::nullopt, 5, 1}), -1);
  EXPECT_DOUBLE_EQ(Trend::alongOrder({std::nullopt, 3}), 0);
}

// The timing the story asks narrows as it goes on: its levels' tightest
// windows fall against their places (a rank correlation of -0.4 or lower),
// so the last quarter asks more than the first.
TEST(TrendTest, TheStoryAsksMoreExactTimingAsItGoesOn) {
  std::vector<std::optional<int>> windows;
  for (const std::string& title : gametest::storyTitles()) windows.push_back(tightestOf(title));
  ASSERT_EQ(windows.size(), static_cast<std::size_t>(Fairness::STORY_LEVELS));
  EXPECT_LE(Trend::alongOrder(windows), -0.4);
}

// The death challenges rise from the first to the last: none asks a wider
// tightest window than the one before it.
TEST(TrendTest, TheDeathChallengesGrowHarderFromTheFirstToTheLast) {
  std::optional<int> before;
  for (int n = 1; n <= 16; ++n) {
    const std::string title = "Death Challenge #" + std::to_string(n);
    const auto w = tightestOf(title);
    ASSERT_TRUE(w) << title << " has no measured windows";
    if (before) {
      EXPECT_LE(*w, *before) << title << " asks less than the one before it";
    }
    before = w;
  }
}

}  // namespace
