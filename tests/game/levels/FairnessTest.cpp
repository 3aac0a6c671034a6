#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "levels/Fairness.h"
#include "levels/Solution.h"

namespace {

using levels::Fairness;
using levels::Solution;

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

}  // namespace
