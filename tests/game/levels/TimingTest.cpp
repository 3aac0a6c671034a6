#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "levels/InputPlan.h"
#include "levels/Solution.h"
#include "levels/Timing.h"

namespace {

using levels::InputPlan;
using levels::Solution;
using levels::Timing;

TEST(TimingTest, NamesAndStepLengths) {
  EXPECT_TRUE(Timing::fixed().isFixed());
  EXPECT_EQ(Timing::named("16"), Timing::fixed());
  const Timing t = Timing::display60();
  EXPECT_FALSE(t.isFixed());
  EXPECT_EQ(t.name(), "16/17/17");
  const std::vector<int> lengths = {t.stepMs(0), t.stepMs(1), t.stepMs(2), t.stepMs(3)};
  EXPECT_EQ(lengths, (std::vector<int>{16, 17, 17, 16}));
  EXPECT_EQ(t.startMs(0), 0);
  EXPECT_EQ(t.startMs(3), 50);
  EXPECT_EQ(t.startMs(4), 66);
  EXPECT_EQ(t.frameAt(4), 4);
  EXPECT_EQ(t.stepsFor(1), 60);
  EXPECT_EQ(Timing::fixed().stepsFor(1), 63);
  EXPECT_EQ(Timing::display30().stepsFor(1), 30);
  for (const char* bad : {"", "/", "16/", "/16", "0", "16/x", "101", "-5", "16//17", "1e3"})
    EXPECT_FALSE(Timing::named(bad)) << bad;
}

// The fixed step reads frame after frame; longer steps gather the frames
// begun since the step before, so a one-frame press is never lost; shorter
// steps hold the frame under way.
TEST(TimingTest, StepsReadThePlansFrames) {
  InputPlan plan;
  plan.tapJump(3);
  plan.hold(10, 3, InputPlan::STOP);
  EXPECT_EQ(Timing::fixed().stepsOf(plan), plan);

  for (const Timing& t : {Timing::display60(), Timing::display30(), Timing::display144()}) {
    const InputPlan steps = t.stepsOf(plan);
    int jumps = 0;
    int stopMs = 0;
    for (int n = 0; n < steps.length(); ++n) {
      if ((steps.at(n) & InputPlan::JUMP) && !(steps.at(n - 1) & InputPlan::JUMP)) ++jumps;
      if (steps.at(n) & InputPlan::STOP) stopMs += t.stepMs(n);
    }
    EXPECT_EQ(jumps, 1) << t.name();
    // The hold lasts its 48 ms give or take a step.
    EXPECT_NEAR(stopMs, 48, t.stepMs(0) + 1) << t.name();
  }
  // At 144 Hz a press is held over the two or three steps of its frame.
  const InputPlan fine = Timing::display144().stepsOf(plan);
  // (steps read at 47, 54, 60 and 67 ms; the frame runs from 48 to 64 ms).
  EXPECT_EQ(fine.at(7), 0);
  EXPECT_EQ(fine.at(8), InputPlan::JUMP);
  EXPECT_EQ(fine.at(9), InputPlan::JUMP);
  EXPECT_EQ(fine.at(10), 0);
}

const char* const OLD_FORM = "1\n90k87:2m\n91k87:-1m\n";

TEST(SolutionTest, AFileOfAReplayAloneIsForTheFixedStep) {
  const Solution s = Solution::read(OLD_FORM);
  EXPECT_TRUE(s.problems.empty());
  ASSERT_EQ(s.entries.size(), 1u);
  EXPECT_EQ(s.entries[0].replay, OLD_FORM);
  ASSERT_NE(s.forTiming(Timing::fixed()), nullptr);
  EXPECT_EQ(s.forTiming(Timing::display60()), nullptr);
  EXPECT_EQ(s.text(), std::string("timing 16\n") + OLD_FORM);
}

TEST(SolutionTest, KeepsAReplayPerTimingWithItsWindows) {
  const std::string text =
      "timing 16 16/17/17\nwindow jump 90 3 5\nwindow stop 175 0 2\n1\n90k87:2m\n"
      "timing 33/33/34\n2\n40k87:2m\n";
  Solution s = Solution::read(text);
  EXPECT_TRUE(s.problems.empty());
  ASSERT_EQ(s.entries.size(), 2u);
  EXPECT_EQ(s.text(), text);
  const Solution::Entry* both = s.forTiming(Timing::display60());
  ASSERT_NE(both, nullptr);
  EXPECT_EQ(both, s.forTiming(Timing::fixed()));
  EXPECT_EQ(both->replay, "1\n90k87:2m\n");
  EXPECT_EQ(both->tightest(), (Solution::Window{"stop", 175, 0, 2}));
  EXPECT_EQ(both->tightest()->frames(), 3);
  EXPECT_EQ(s.forTiming(Timing::display30())->replay, "2\n40k87:2m\n");

  // A new replay for the 60 Hz display takes that timing from the old one;
  // a replay left with no timing goes.
  s.keep({{Timing::display60()}, {}, "3\n"});
  EXPECT_EQ(s.forTiming(Timing::display60())->replay, "3\n");
  EXPECT_EQ(s.forTiming(Timing::fixed())->replay, "1\n90k87:2m\n");
  s.keep({{Timing::fixed(), Timing::display30()}, {}, "4\n"});
  EXPECT_EQ(s.entries.size(), 2u);
}

TEST(SolutionTest, NamesWhatItCannotRead) {
  const Solution s =
      Solution::read("timing 16 60hz\nwindow jump x 1 2\nwhatever\n1\nwindow jump 1 1 1\n");
  EXPECT_EQ(s.problems.size(), 4u);
  ASSERT_EQ(s.entries.size(), 1u);
  EXPECT_EQ(s.entries[0].replay, "1\n");
}

}  // namespace
