/*
 * Drives timers through a TimerManager with frame times set by hand, so nothing waits for real
 * time. The fixture installs a fresh manager for each test; step() sets the global elapsed time
 * and runs one update, during which the listed timers advance and fire their callbacks. The tests
 * then compare the timer's counters, its finished flag and its place in the manager's list. The
 * manager is a static of GxTimer and must be in place before a timer starts, otherwise the timer
 * is not listed.
 */
#include "gx/util/GxTimer.h"

#include <gtest/gtest.h>

#include <vector>

#include "gx/GxGTime.h"
#include "gx/plugin/TimerManager.h"
#include "runtime/Class.h"
#include "runtime/Dynamic.h"
#include "runtime/Make.h"
#include "runtime/Ref.h"
#include "runtime/Registry.h"

namespace gx::util {
namespace {

class GxTimerTest : public ::testing::Test {
 protected:
  void SetUp() override { GxTimer::manager = make<plugin::TimerManager>(); }
  void TearDown() override {
    GxTimer::manager = nullptr;
    GxG::elapsed = 0;
  }
  void step(double seconds) {
    // The frame time reaches the timers through this global, so it has to be set before the
    // update.
    GxG::elapsed = seconds;
    GxTimer::manager->update();
  }
  // Searches the manager's own list instead of asking the timer's _inManager flag, so that the two
  // can be checked against each other.
  bool listed(GxTimer* t) const {
    for (auto& l : GxTimer::manager->_timers)
      if (l.get() == t) return true;
    return false;
  }
};

TEST_F(GxTimerTest, OneUpdateSpanningSeveralPeriodsCatchesUp) {
  struct Case {
    double time;
    std::int32_t loops;
    double elapsed;
    std::vector<std::int32_t> seen;  // _loopsCounter seen by each callback
    bool finished;
    double left;
  };
  // Each loop takes one period off the counter. With 0.5 s and 1.6 s elapsed that is three loops
  // and 0.1 s left over; with a single loop allowed, 1.2 s fires once and leaves 0.7. A loop count
  // of 0 means endless.
  const Case cases[] = {
      {0.5, 1, 1.2, {1}, true, 0.7},
      {0.5, 3, 2.0, {1, 2, 3}, true, 0.5},
      {0.5, 5, 1.6, {1, 2, 3}, false, 0.1},
      {0.5, 0, 1.0, {1, 2}, false, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.time << "s x" << c.loops << " over " << c.elapsed);
    std::vector<std::int32_t> seen;
    std::vector<bool> finishedInCallback;
    auto t = make<GxTimer>(c.time, gx::delegate([&](GxTimer* timer) {
                             seen.push_back(timer->_loopsCounter);
                             finishedInCallback.push_back(timer->finished);
                           }),
                           c.loops);
    step(c.elapsed);
    EXPECT_EQ(seen, c.seen);
    // The last callback runs before the finishing test.
    for (bool f : finishedInCallback) EXPECT_FALSE(f);
    EXPECT_EQ(t->finished, c.finished);
    EXPECT_EQ(listed(t.get()), !c.finished);
    EXPECT_NEAR(t->_timeCounter, c.left, 1e-12);
    // The rows share one manager, and the callback refers to locals of this pass. A timer still
    // listed would fire in the next row's step, after those locals are gone.
    t->cancel();
  }
}

TEST_F(GxTimerTest, EndlessTimerKeepsFiringAndCountsLoopsLeftBelowZero) {
  int calls = 0;
  // 0.25 is exact in binary, so eight steps make exactly eight periods with no rounding left over.
  auto t = make<GxTimer>(0.25, gx::delegate([&](GxTimer*) { ++calls; }), 0);
  for (int i = 0; i < 8; ++i) step(0.25);
  EXPECT_EQ(calls, 8);
  EXPECT_FALSE(t->finished);
  // Loops left is the loop count minus the loops done, here 0 - 8.
  EXPECT_EQ(t->get_loopsLeft(), -8);
  EXPECT_EQ(t->get_elapsedLoops(), 8);
}

TEST_F(GxTimerTest, ZeroTimeEndlessTimerCompletesOncePerUpdate) {
  int calls = 0;
  // A period of 0 uses up no elapsed time, so an endless timer catching up would never leave its
  // loop; it is held to one call per update.
  auto t = make<GxTimer>(0.0, gx::delegate([&](GxTimer*) { ++calls; }), 0);
  step(0.1);
  EXPECT_EQ(calls, 1);
  step(0.1);
  EXPECT_EQ(calls, 2);
  // With a loop count, all of them still run in the next update.
  int counted = 0;
  // No reference is kept here; the manager's list keeps the timer alive until it has run.
  make<GxTimer>(0.0, gx::delegate([&](GxTimer*) { ++counted; }), 4);
  step(0.1);
  EXPECT_EQ(counted, 4);
}

TEST_F(GxTimerTest, StartTakesAbsoluteValuesAndResetRestarts) {
  int calls = 0;
  GxTimer::Callback cb = gx::delegate([&](GxTimer*) { ++calls; });
  auto t = make<GxTimer>();
  EXPECT_FALSE(listed(t.get()));
  t->start(-2, cb, -3);
  EXPECT_EQ(t->time, 2);
  EXPECT_EQ(t->loops, 3);
  // 2.5 s over a period of 2 s completes one loop and leaves 0.5 s on the counter, so the reset
  // below has both counters to clear.
  step(2.5);
  EXPECT_EQ(t->_loopsCounter, 1);
  t->reset();
  EXPECT_EQ(t->time, 2);
  EXPECT_EQ(t->loops, 3);
  EXPECT_EQ(t->_timeCounter, 0);
  EXPECT_EQ(t->_loopsCounter, 0);
  EXPECT_TRUE(t->complete == cb);
  t->reset(0.25);
  EXPECT_EQ(t->time, 0.25);
  step(0.25);
  // One call came from the 2.5 s step and one from the step after reset(0.25).
  EXPECT_EQ(calls, 2);
  // Starting a running timer again does not list it twice.
  t->start(1, cb, 1);
  EXPECT_EQ(GxTimer::manager->count(), 1);
}

TEST_F(GxTimerTest, CancelInsideTheCallbackEndsTheCatchUp) {
  int calls = 0;
  auto t = make<GxTimer>(0.1, gx::delegate([&](GxTimer* timer) {
                           ++calls;
                           timer->cancel();
                         }),
                         0);
  // One second covers about ten periods of 0.1 s, yet the catch-up stops after the callback that
  // cancels.
  step(1.0);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(t->finished);
  // Cancelling sets finished but leaves active alone; active is the pause switch.
  EXPECT_TRUE(t->active);
  EXPECT_FALSE(listed(t.get()));
  EXPECT_FALSE(t->_inManager);
}

TEST_F(GxTimerTest, RestartInsideTheLastCallbackKeepsTheTimerRunning) {
  int calls = 0;
  // The loop count defaults to 1, so the first callback is also the last. The finishing test that
  // follows it must see the counters that reset has just cleared.
  auto t = make<GxTimer>(0.5, gx::delegate([&](GxTimer* timer) {
                           if (++calls == 1) timer->reset();
                         }));
  step(1.2);  // reset zeroed the counters: no second loop in this frame
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(t->finished);
  EXPECT_TRUE(listed(t.get()));
  step(0.5);
  EXPECT_EQ(calls, 2);
  EXPECT_TRUE(t->finished);
}

TEST_F(GxTimerTest, ProgressAndPause) {
  auto t = make<GxTimer>(2.0);
  step(0.5);
  EXPECT_DOUBLE_EQ(t->get_progress(), 0.25);
  EXPECT_DOUBLE_EQ(t->get_timeLeft(), 1.5);
  // While active is false, updates add no time, so the 5 s step leaves the elapsed time at 0.5.
  t->active = false;
  step(5);
  EXPECT_DOUBLE_EQ(t->get_elapsedTime(), 0.5);
  // A period of 0 gives a progress of 0 instead of a division by zero.
  t->time = 0;
  EXPECT_EQ(t->get_progress(), 0);
}

TEST_F(GxTimerTest, DestroyedTimerCountsOnSilently) {
  int calls = 0;
  auto t = make<GxTimer>(0.5, gx::delegate([&](GxTimer*) { ++calls; }));
  // destroy drops the callback but leaves the timer in the manager, so it still runs to its end,
  // without a call.
  t->destroy();
  step(0.6);
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(t->finished);
}

TEST_F(GxTimerTest, WithoutAManagerStartOnlySetsFields) {
  GxTimer::manager = nullptr;
  auto t = make<GxTimer>(1.0);
  EXPECT_FALSE(t->_inManager);
  GxTimer::manager = make<plugin::TimerManager>();
  // A timer that was started without a manager can be started again once there is one, and is
  // listed then.
  t->start(1.0);
  EXPECT_TRUE(listed(t.get()));
}

TEST_F(GxTimerTest, ConstructionByNameStartsOnlyWithATime) {
  const Class* cls = Registry::instance().findClass("gx.util.GxTimer");
  ASSERT_NE(cls, nullptr);
  auto idle = cast<GxTimer>(cls->create());
  EXPECT_FALSE(idle->_inManager);
  // A single argument is the time; the loop count takes its default of 1.
  Dynamic args[] = {0.5};
  auto running = cast<GxTimer>(cls->create(args));
  EXPECT_TRUE(listed(running.get()));
  EXPECT_EQ(running->loops, 1);
}

}  // namespace
}  // namespace gx::util
