/*
 * Checks how the timer manager advances the timers on its list from one update to the next, with
 * no game running. A timer made with a time enters the list through the static GxTimer::manager,
 * so the fixture installs a manager before each test. Time moves when step sets GxG::elapsed and
 * calls update once.
 */
#include "gx/plugin/TimerManager.h"

#include <gtest/gtest.h>

#include <string>

#include "gx/GxGTime.h"
#include "runtime/Make.h"
#include "runtime/Ref.h"

namespace gx::plugin {
namespace {

using util::GxTimer;

class TimerManagerTest : public ::testing::Test {
 protected:
  void SetUp() override { GxTimer::manager = make<TimerManager>(); }
  void TearDown() override {
    GxTimer::manager = nullptr;
    GxG::elapsed = 0;
  }
  void step(double seconds) {
    GxG::elapsed = seconds;
    GxTimer::manager->update();
  }
};

TEST_F(TimerManagerTest, IsNeverDrawn) {
  EXPECT_FALSE(GxTimer::manager->visible);
  EXPECT_TRUE(GxTimer::manager->active);
}

TEST_F(TimerManagerTest, RunsTimersInListOrderWithAllCompletionsOfOneFirst) {
  std::string log;
  // Endless, so that neither leaves the list and reorders it.
  make<GxTimer>(0.5, gx::delegate([&](GxTimer*) { log += "a"; }), 0);
  make<GxTimer>(0.5, gx::delegate([&](GxTimer*) { log += "b"; }), 0);
  step(1.0);
  // Each timer completes twice in one second; taking turns would give "abab".
  EXPECT_EQ(log, "aabb");
}

TEST_F(TimerManagerTest, FinishingTimerSwapsTheLastIntoItsPlaceWhichSkipsAFrame) {
  int bCalls = 0;
  auto a = make<GxTimer>(0.1);
  auto b = make<GxTimer>(0.15, gx::delegate([&](GxTimer*) { ++bCalls; }));
  step(0.1);  // a finishes; b moves to index 0 and is not advanced
  EXPECT_TRUE(a->finished);
  EXPECT_EQ(b->_timeCounter, 0);
  // b starts counting here: 0.1 is short of 0.15, and the next step brings 0.2 and its one call.
  step(0.1);
  EXPECT_EQ(bCalls, 0);
  step(0.1);
  EXPECT_EQ(bCalls, 1);
}

TEST_F(TimerManagerTest, TimerStartedFromACallbackRunsInTheSamePass) {
  Ref<GxTimer> inner;
  // Two loops keep the outer timer on the list. If it finished here, the new timer would be
  // swapped into its place and miss this pass.
  make<GxTimer>(0.2, gx::delegate([&](GxTimer*) { inner = make<GxTimer>(1.0); }), 2);
  step(0.2);
  ASSERT_TRUE(inner);
  EXPECT_DOUBLE_EQ(inner->_timeCounter, 0.2);
}

TEST_F(TimerManagerTest, NegativeTimeIsNeverAdvanced) {
  auto t = make<GxTimer>(1.0);
  t->time = -1;
  step(0.5);
  EXPECT_EQ(t->_timeCounter, 0);
}

TEST_F(TimerManagerTest, StateSwitchDropsTimersWhichCanBeStartedAgain) {
  int calls = 0;
  auto t = make<GxTimer>(0.5, gx::delegate([&](GxTimer*) { ++calls; }));
  GxTimer::manager->onStateSwitch();
  EXPECT_EQ(GxTimer::manager->count(), 0);
  step(1.0);
  EXPECT_EQ(calls, 0);
  // Dropped timers are not finished, but are off the list...
  EXPECT_FALSE(t->finished);
  EXPECT_FALSE(t->_inManager);
  // ...so a restart lists them again and they fire.
  t->reset();
  step(0.5);
  EXPECT_EQ(calls, 1);
}

TEST_F(TimerManagerTest, RemoveOfAnUnlistedTimerDoesNothing) {
  auto a = make<GxTimer>(1.0);
  // Made without a time, this timer does not enter the list, and a must stay on it.
  auto stray = make<GxTimer>();
  GxTimer::manager->remove(stray.get());
  EXPECT_EQ(GxTimer::manager->count(), 1);
}

TEST_F(TimerManagerTest, DestroyEmptiesTheList) {
  auto t = make<GxTimer>(1.0);
  GxTimer::manager->destroy();
  EXPECT_EQ(GxTimer::manager->count(), 0);
  EXPECT_FALSE(GxTimer::manager->exists);
}

}  // namespace
}  // namespace gx::plugin
