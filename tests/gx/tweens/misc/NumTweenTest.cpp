/*
 * Checks the numbers a NumTween passes to its function on each frame: through a run, during a
 * delay, and when the function cancels its own tween.
 */
#include "gx/tweens/misc/NumTween.h"

#include <gtest/gtest.h>

#include <vector>

#include "gx/tweens/TweenTestFixture.h"
#include "runtime/Record.h"
#include "runtime/Ref.h"

namespace gx::tweens::misc {
namespace {

using NumTweenTest = TweenTest;

TEST_F(NumTweenTest, CallsTheFunctionEveryFrameEndingExactlyOnTheTarget) {
  std::vector<double> seen;
  GxTween::num(1, 0, 0.5, nullptr, gx::delegate([&](double v) { seen.push_back(v); }));
  // Clocks 0.2 and 0.4 of 0.5 give 1 - 0.4 = 0.6 and 1 - 0.8 = 0.2; the third passes the end and
  // must give exactly 0.
  for (int i = 0; i < 3; ++i) step(0.2);
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_DOUBLE_EQ(seen[0], 0.6);
  EXPECT_DOUBLE_EQ(seen[1], 0.2);
  EXPECT_EQ(seen[2], 0);
}

TEST_F(NumTweenTest, RunsDuringTheDelayAndBackwardEndsAtTheStart) {
  std::vector<double> seen;
  Ref<Record> options(
      new Record{{"type", GxTween::ONESHOT | GxTween::BACKWARD}, {"startDelay", 0.5}});
  GxTween::num(0, 10, 1, options, gx::delegate([&](double v) { seen.push_back(v); }));
  // Still inside the delay, a backward tween reports its far value, 10.
  step(0.25);
  step(1.25);
  EXPECT_EQ(seen, (std::vector<double>{10, 0}));
}

TEST_F(NumTweenTest, FunctionCancellingItsOwnTweenMidPassIsSafe) {
  Ref<NumTween> self;
  int calls = 0;
  self = GxTween::num(0, 1, 1, nullptr, gx::delegate([&](double) {
                        ++calls;
                        self->cancel();
                        // Drops the test's reference while the tween's function is still running.
                        self = nullptr;
                      }));
  auto last = GxTween::num(0, 1, 1, nullptr);
  step(0.25);
  // The last tween moved into the freed slot and was not advanced this frame.
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(last->_secondsSinceStart, 0);
  step(0.25);
  EXPECT_DOUBLE_EQ(last->value, 0.25);
}

}  // namespace
}  // namespace gx::tweens::misc
