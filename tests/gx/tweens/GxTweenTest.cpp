/*
 * Drives base-class tweens through the tween manager one frame at a time and checks clock, scale,
 * flags and listing after each step. Options go in as a Record, the manager advances its tweens on
 * update, and completions then run once the listed tweens have moved. The later tests lean on that
 * order: they cancel tweens, drop references or make new tweens inside a completion. Each test's
 * counters and Refs are captured by reference, so they must outlive the steps that fire the
 * callbacks.
 */
#include "gx/tweens/GxTween.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gx/tweens/TweenTestFixture.h"
#include "gx/tweens/misc/NumTween.h"
#include "runtime/Dynamic.h"
#include "runtime/Function.h"
#include "runtime/Make.h"
#include "runtime/Num.h"
#include "runtime/Record.h"
#include "runtime/Ref.h"

namespace gx::tweens {
namespace {

using misc::NumTween;

// Options hold Dynamic values, so a C++ lambda has to be converted to one before it can stand as a
// "complete" field.
Dynamic completion(std::function<void(GxTween*)> fn) {
  return Convert<GxTween::Complete>::to(GxTween::Complete(std::move(fn)));
}

class GxTweenTest : public TweenTest {
 protected:
  // A plain tween of the base class, set up and listed as the factories do.
  Ref<GxTween> plain(double duration, Ref<Record> options = nullptr) {
    auto t = make<GxTween>(std::move(options));
    // The duration is set before start(), because starting with a duration of 0 leaves the tween
    // inactive, as ZeroDurationNeverRuns checks.
    t->duration = duration;
    t->start();
    return GxTween::manager->add(t);
  }
};

TEST_F(GxTweenTest, TypeFromOptions) {
  struct Case {
    Ref<Record> options;
    std::int32_t type;
    bool backward;
  };
  // A type of 0 falls back to ONESHOT, but 16 comes out as PERSIST plus BACKWARD. 2.9 is cut to
  // the integer of LOOPING and true converts to PERSIST. The backward flag must agree with the
  // type in each row.
  const Case cases[] = {
      {nullptr, GxTween::ONESHOT, false},
      {record({}), GxTween::ONESHOT, false},
      {record({{"type", 0}}), GxTween::ONESHOT, false},
      {record({{"type", 16}}), GxTween::PERSIST | GxTween::BACKWARD, true},
      {record({{"type", GxTween::PINGPONG | GxTween::BACKWARD}}), 20, true},
      {record({{"type", 2.9}}), GxTween::LOOPING, false},
      {record({{"type", true}}), GxTween::PERSIST, false},
  };
  for (const Case& c : cases) {
    auto t = make<GxTween>(c.options);
    EXPECT_EQ(t->type, c.type);
    EXPECT_EQ(t->backward, c.backward);
  }
  // The default is written back into the caller's record.
  auto given = record({{"startDelay", 1}});
  // The tween itself is thrown away; only what its constructor did to the record matters here.
  make<GxTween>(given);
  EXPECT_EQ(given->get("type").toInt(), GxTween::ONESHOT);
}

TEST_F(GxTweenTest, OneShotAdvancesEndsExactlyAndIsDestroyedAfterItsCompletion) {
  std::vector<double> seenOther;
  Ref<GxTween> other;
  // The lambda reads `other` through a reference because that tween is made afterwards; it has to
  // be assigned before the step that ends this one.
  auto t = plain(1, record({{"complete", completion([&](GxTween* self) {
                               // every tween of the frame has advanced already
                               seenOther.push_back(other->_secondsSinceStart);
                               EXPECT_TRUE(listed(self));
                               EXPECT_TRUE(self->finished);
                             })},
                            {"ease", Convert<EaseCurve>::to(GxEase::quadIn)}}));
  other = plain(10);
  // quadIn squares the progress: 0.25, 0.5 and 0.75 give 0.0625, 0.25 and 0.5625.
  const double expected[] = {0.0625, 0.25, 0.5625};
  for (double e : expected) {
    step(0.25);
    EXPECT_DOUBLE_EQ(t->scale, e);
    EXPECT_FALSE(t->finished);
  }
  step(0.25);
  EXPECT_EQ(t->scale, 1);
  // `other` stands later in the list, yet its clock already reads 1.0 when the completion runs, so
  // completions wait for the whole pass.
  EXPECT_EQ(seenOther, std::vector<double>{1.0});
  EXPECT_FALSE(listed(t.get()));
  EXPECT_FALSE(t->active);
  // Destruction drops the callback and the ease, which frees whatever they captured; the local Ref
  // keeps the tween readable.
  EXPECT_FALSE(t->complete);
  EXPECT_FALSE(t->ease);
  EXPECT_EQ(t->executions, 1);
}

TEST_F(GxTweenTest, StartDelayHoldsScaleAtTheEasedStart) {
  auto t =
      plain(1, record({{"startDelay", 0.5}, {"ease", Convert<EaseCurve>::to(GxEase::expoIn)}}));
  step(0.25);
  // Compared with expoIn(0) and not with 0, since an ease curve need not start at exactly 0.
  EXPECT_DOUBLE_EQ(t->scale, GxEase::expoIn(0));
  step(0.25);
  EXPECT_DOUBLE_EQ(t->scale, GxEase::expoIn(0));
  // The clock is at 1.0, so progress is (1.0 - 0.5) / 1 = 0.5.
  step(0.5);
  EXPECT_DOUBLE_EQ(t->scale, GxEase::expoIn(0.5));
  step(0.25);
  EXPECT_FALSE(t->finished);
  step(0.25);  // the clock reaches duration + delay
  EXPECT_TRUE(t->finished);
  EXPECT_EQ(t->scale, 1);
  EXPECT_FALSE(listed(t.get()));
}

// Running backward turns the scale into 1 minus progress: 0.25 s of 1 s gives 0.75, and the end is
// exactly 0.
TEST_F(GxTweenTest, BackwardOneShotEndsAtZero) {
  auto t = plain(1, record({{"type", GxTween::ONESHOT | GxTween::BACKWARD}}));
  step(0.25);
  EXPECT_DOUBLE_EQ(t->scale, 0.75);
  step(0.75);
  EXPECT_EQ(t->scale, 0);
}

TEST_F(GxTweenTest, LoopingWaitsStartDelayOnceThenLoopDelayEachRun) {
  int runs = 0;
  auto t = plain(0.5, record({{"type", GxTween::LOOPING},
                              {"startDelay", 1.0},
                              {"loopDelay", 0.25},
                              {"complete", completion([&](GxTween*) { ++runs; })}}));
  step(1.5);  // 1 s delay + 0.5 s run
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(t->active);
  EXPECT_FALSE(t->finished);
  EXPECT_EQ(t->_delayToUse, 0.25);
  // The new run's clock starts from 0, so this step only uses up the loop delay of 0.25 and the
  // scale is still 0.
  step(0.25);
  EXPECT_EQ(t->scale, 0);
  // Clock 0.5, less the delay of 0.25, over a duration of 0.5 gives 0.5; the run ends at 0.25 +
  // 0.5 = 0.75.
  step(0.25);
  EXPECT_DOUBLE_EQ(t->scale, 0.5);
  step(0.25);
  EXPECT_EQ(runs, 2);
  EXPECT_EQ(t->executions, 2);
  EXPECT_TRUE(listed(t.get()));
}

TEST_F(GxTweenTest, PingPongTurnsDirectionAtEachEnd) {
  auto t = plain(1, record({{"type", GxTween::PINGPONG}}));
  // The direction flips as the run ends, so the next quarter second counts down from 1 to 0.75.
  step(1);
  EXPECT_TRUE(t->backward);
  step(0.25);
  EXPECT_DOUBLE_EQ(t->scale, 0.75);
  step(0.75);
  EXPECT_EQ(t->scale, 0);
  EXPECT_FALSE(t->backward);
  step(0.25);
  EXPECT_DOUBLE_EQ(t->scale, 0.25);
}

TEST_F(GxTweenTest, PersistStopsAndCanBeStartedAgainWithTheLoopDelay) {
  int runs = 0;
  auto t = plain(1, record({{"type", GxTween::PERSIST},
                            {"loopDelay", 0.5},
                            {"complete", completion([&](GxTween*) { ++runs; })}}));
  step(1);
  EXPECT_FALSE(t->active);
  EXPECT_TRUE(t->finished);
  EXPECT_TRUE(listed(t.get()));
  // A finished persistent tween stays listed but inactive, so further frames must not complete it
  // a second time.
  step(5);
  EXPECT_EQ(runs, 1);
  // The second run waits for the loop delay, so it needs 0.5 + 1 = 1.5 s and is still going after
  // the first second.
  t->start();
  step(1);
  EXPECT_FALSE(t->finished);
  step(0.5);
  EXPECT_EQ(runs, 2);
}

// A tween of no length is never active, so it neither completes nor gets removed from the list.
TEST_F(GxTweenTest, ZeroDurationNeverRuns) {
  bool called = false;
  auto t = plain(0, record({{"complete", completion([&](GxTween*) { called = true; })}}));
  EXPECT_FALSE(t->active);
  step(1);
  EXPECT_FALSE(called);
  EXPECT_TRUE(listed(t.get()));
}

TEST_F(GxTweenTest, PercentAndDelaySetters) {
  auto t = make<GxTween>(nullptr);
  t->duration = 2;
  t->_delayToUse = 0.3;
  // The clock is set to 2 * 0.5 + 0.3 = 1.3: the pending delay is counted on top of the share of
  // the duration.
  t->set_percent(0.5);
  EXPECT_DOUBLE_EQ(t->_secondsSinceStart, 1.3);
  EXPECT_DOUBLE_EQ(t->get_percent(), 0.5);
  // A negative delay is stored as its absolute value.
  EXPECT_EQ(t->set_loopDelay(-0.4), 0.4);
  EXPECT_EQ(t->loopDelay, 0.4);
  // Changing the delay of the current run shifts the clock by the increase.
  t->startDelay = 0.3;
  t->set_startDelay(0.8);
  EXPECT_DOUBLE_EQ(t->_secondsSinceStart, 1.0 + 0.5);
  EXPECT_DOUBLE_EQ(t->_delayToUse, 0.8);
}

TEST_F(GxTweenTest, AddAndRemove) {
  EXPECT_FALSE(GxTween::manager->add(Ref<GxTween>()));
  EXPECT_EQ(GxTween::manager->count(), 0);
  auto t = make<GxTween>(nullptr);
  t->duration = 1;
  t->active = false;
  // The second argument starts the tween, which turns `active` back on.
  GxTween::manager->add(t, true);
  EXPECT_TRUE(t->active);
  EXPECT_EQ(GxTween::manager->remove(nullptr), nullptr);
  t->cancel();
  EXPECT_TRUE(t->finished);
  EXPECT_FALSE(t->active);
  EXPECT_EQ(GxTween::manager->count(), 0);
}

// `b` has the shortest duration, but in one long frame all three finish together and the log
// follows the list, not the end times.
TEST_F(GxTweenTest, CompletionsRunInListOrderAfterEveryTweenAdvanced) {
  std::string log;
  auto a = plain(1, record({{"complete", completion([&](GxTween*) { log += "a"; })}}));
  auto b = plain(0.5, record({{"complete", completion([&](GxTween*) { log += "b"; })}}));
  auto c = plain(1, record({{"complete", completion([&](GxTween*) { log += "c"; })}}));
  step(1);
  EXPECT_EQ(log, "abc");
  EXPECT_EQ(GxTween::manager->count(), 0);
}

TEST_F(GxTweenTest, CompletionCancellingALaterFinishedTweenIsSafe) {
  Ref<GxTween> second;
  bool secondCalled = false;
  auto first = plain(1, record({{"complete", completion([&](GxTween*) {
                                   second->cancel();
                                   second = nullptr;  // drop the test's own hold on it
                                 })}}));
  // Kept as a raw pointer so that no extra Ref outlives this statement; the manager's list holds
  // the tween until `second` takes its own. After the cancel inside the completion, the test
  // therefore holds nothing on it.
  GxTween* secondRaw =
      plain(1, record({{"type", GxTween::PERSIST},
                       {"complete", completion([&](GxTween*) { secondCalled = true; })}}))
          .get();
  second = Ref<GxTween>(secondRaw);
  step(1);
  // The cancelled tween still finished (its callback was already gone).
  EXPECT_FALSE(secondCalled);
  EXPECT_EQ(GxTween::manager->count(), 0);
}

// Without the cancel a looping tween would stay listed and run again, so the count of 0 shows that
// the cancel inside its own callback took effect.
TEST_F(GxTweenTest, CompletionDestroyingItsOwnTweenIsSafe) {
  int calls = 0;
  auto t =
      plain(0.5, record({{"type", GxTween::LOOPING}, {"complete", completion([&](GxTween* self) {
                                                        ++calls;
                                                        self->cancel();
                                                      })}}));
  t = nullptr;  // the manager holds the only reference now
  step(0.5);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(GxTween::manager->count(), 0);
}

TEST_F(GxTweenTest, TweenMadeInACompletionFirstAdvancesNextFrame) {
  Ref<NumTween> made;
  plain(0.5, record({{"complete",
                      completion([&](GxTween*) { made = GxTween::num(0, 10, 1, nullptr); })}}));
  step(0.5);
  ASSERT_TRUE(made);
  // Its clock is still 0 after the frame that made it; the next half second brings 0 to 10
  // halfway, to 5.
  EXPECT_EQ(made->_secondsSinceStart, 0);
  step(0.5);
  EXPECT_DOUBLE_EQ(made->value, 5);
}

TEST_F(GxTweenTest, StateSwitchDestroysEveryTween) {
  auto a = plain(1, record({{"complete", completion([](GxTween*) {})}}));
  auto b = plain(2, record({{"type", GxTween::LOOPING}}));
  GxTween::manager->onStateSwitch();
  EXPECT_EQ(GxTween::manager->count(), 0);
  // The local Refs keep both tweens alive, so their cleared state can still be read after the
  // manager let them go.
  for (auto& t : {a, b}) {
    EXPECT_FALSE(t->active);
    EXPECT_FALSE(t->complete);
  }
}

}  // namespace
}  // namespace gx::tweens
