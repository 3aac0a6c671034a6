#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "game/ent/skeleton/Action.h"
#include "game/ent/skeleton/Sequence.h"
#include "game/ent/skeleton/SkeletonRig.h"

namespace {

using game::ent::skeleton::Action;
using game::ent::skeleton::Sequence;
using game::ent::skeleton::SkeletonRig;

// Writes down every slam as "part length/delay[!]" (! for a one-shot) and
// the jaw's rhythm flag as "rhythm" or "follow".
class RecordingRig : public SkeletonRig {
 public:
  void shootLeft(double l, double d, bool o) override { note("L", l, d, o); }
  void shootRight(double l, double d, bool o) override { note("R", l, d, o); }
  void shootHead(double l, double d, bool o) override { note("H", l, d, o); }
  void shootJaw(double l, double d, bool o) override { note("J", l, d, o); }
  void setJawRhythm(bool rhythm) override { log.push_back(rhythm ? "rhythm" : "follow"); }

  // Hands the log over and leaves it empty, so each expectation sees just the calls made since the
  // last take.
  std::vector<std::string> take() { return std::exchange(log, {}); }
  std::vector<std::string> log;

 private:
  // The %g format drops trailing zeros, which is why expected entries read "L 1/0" and not "L
  // 1.0/0.0".
  void note(const char* part, double l, double d, bool o) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%s %g/%g%s", part, l, d, o ? "!" : "");
    log.emplace_back(buf);
  }
};

using Log = std::vector<std::string>;

class SequenceTest : public ::testing::Test {
 protected:
  RecordingRig rig;
  // Must stay below rig: it is built from the rig's address, and members are destroyed in reverse
  // order, so this reference goes before the rig does.
  gx::Ref<Sequence> seq = gx::make<Sequence>(&rig);

  // The clock as the skull's stage switch leaves it.
  void stageSwitch() {
    seq->reset();
    seq->curTime = -0.5;
  }
};

TEST_F(SequenceTest, WindowIncludesBothEndsAndWrapRestartsAtMinTimeExactly) {
  seq->setMaxTime(1);
  seq->minTime = 0.5;
  seq->curTime = 0.4;
  seq->add(gx::make<Action>(Action::LEFT, 0.5));
  seq->add(gx::make<Action>(Action::RIGHT, 1.0));
  seq->update(0.1);  // window [0.4, 0.5]
  EXPECT_EQ(rig.take(), (Log{"L 1/0"}));
  seq->update(0.5);  // [0.5, 1.0]: the left one again at its lower end, right at the upper
  EXPECT_EQ(rig.take(), (Log{"L 1/0", "R 1/0"}));
  // Landing exactly on maxTime did not wrap in the step before; only passing it does. Carrying the
  // overshoot over would leave the clock at 0.8 instead of 0.5.
  seq->update(0.3);  // [1.0, 1.3]: the right one again; past maxTime, overshoot dropped
  EXPECT_EQ(rig.take(), (Log{"R 1/0"}));
  EXPECT_DOUBLE_EQ(seq->curTime, 0.5);
  seq->update(0.1);  // the action at minTime acts the step after the wrap
  EXPECT_EQ(rig.take(), (Log{"L 1/0"}));
}

TEST_F(SequenceTest, ActionsOutsideTheLoopNeverActButNegativeClockPauses) {
  seq->setMaxTime(1);
  seq->curTime = -0.3;
  seq->add(gx::make<Action>(Action::LEFT, 0));
  seq->add(gx::make<Action>(Action::RIGHT, 1.5));  // beyond maxTime
  seq->update(0.2);
  EXPECT_TRUE(rig.take().empty());
  // The clock goes from -0.1 to 0.1, so this is the first window that contains 0.
  seq->update(0.2);
  EXPECT_EQ(rig.take(), (Log{"L 1/0"}));
  EXPECT_EQ(seq->actions[1]->executions, 0);
}

TEST_F(SequenceTest, OnceInCountsEveryPassButActsOnEveryNth) {
  seq->setMaxTime(0.4);
  seq->add(gx::make<Action>(Action::LEFT, 0.3, 1, 0, 2));
  Log acted;
  for (int pass = 1; pass <= 5; ++pass) {
    seq->update(0.25);
    seq->update(0.25);  // passes 0.3, then wraps to 0
    acted.push_back(rig.take().empty() ? "-" : "L");
  }
  EXPECT_EQ(acted, (Log{"L", "-", "L", "-", "L"}));
  // The skipped passes 2 and 4 are counted as well, which is how the odd passes come to be the
  // acting ones.
  EXPECT_EQ(seq->actions[0]->executions, 5);
}

// Rows are handled in list order within one step. LEFT acts while the start is still 0, MINUS then
// adds its length 1 to it, and RIGHT at 0.5 is already outside the loop. MINUS zeroes its own
// length, so meeting it again would add nothing.
TEST_F(SequenceTest, MinusMovesTheLoopStartOnceAndLaterRowsSeeTheNewStart) {
  seq->setMaxTime(2);
  seq->add(gx::make<Action>(Action::LEFT, 0.5));
  seq->add(gx::make<Action>(Action::MINUS, 0.5, 1));
  seq->add(gx::make<Action>(Action::RIGHT, 0.5));  // now below minTime 1
  seq->update(0.5);
  EXPECT_EQ(rig.take(), (Log{"L 1/0"}));
  EXPECT_DOUBLE_EQ(seq->minTime, 1);
  EXPECT_DOUBLE_EQ(seq->actions[1]->length, 0);
  EXPECT_EQ(seq->actions[2]->executions, 0);
}

TEST_F(SequenceTest, HeadSlamsWithTheJawAndABiteAlwaysLastsATenth) {
  seq->setMaxTime(1);
  seq->add(gx::make<Action>(Action::HEAD, 0, 0.7, 0.2, 1, true));
  seq->add(gx::make<Action>(Action::JAW, 0, 0.9, 0.4));
  seq->add(gx::make<Action>(99, 0));  // unknown types do nothing
  seq->update(0.05);
  // HEAD passes its length, delay and one-shot flag on to the jaw after setting it to follow. JAW
  // alone switches to rhythm and keeps its delay of 0.4, but its length 0.9 is replaced by 0.1.
  EXPECT_EQ(rig.take(), (Log{"H 0.7/0.2!", "follow", "J 0.7/0.2!", "rhythm", "J 0.1/0.4"}));
  EXPECT_EQ(seq->actions[2]->executions, 1);
}

TEST(ActionTest, ByNameTheOptionalArgumentsTakeTheirDefaultsInOrder) {
  const gx::Class* cls = Action::staticClass();
  EXPECT_EQ(cls->getStatic("MINUS").toInt(), 4);
  const std::vector<gx::Dynamic> two{gx::Dynamic(Action::JAW), gx::Dynamic(1.5)};
  auto a = gx::cast<Action>(cls->create(two));
  ASSERT_TRUE(a);
  EXPECT_EQ(a->length, 1);
  EXPECT_EQ(a->delay, 0);
  EXPECT_EQ(a->onceIn, 1);
  EXPECT_FALSE(a->oneShot);
  const std::vector<gx::Dynamic> four{gx::Dynamic(Action::LEFT), gx::Dynamic(0.0), gx::Dynamic(0.5),
                                      gx::Dynamic(0.2)};
  auto b = gx::cast<Action>(cls->create(four));
  EXPECT_EQ(b->delay, 0.2);
  EXPECT_EQ(b->onceIn, 1);
}

TEST_F(SequenceTest, ResetClearsClockAndList) {
  seq->curTime = 3;
  seq->minTime = 1;
  seq->setMaxTime(4);
  seq->add(gx::make<Action>(Action::LEFT, 0));
  seq->reset();
  EXPECT_EQ(seq->curTime, 0);
  EXPECT_EQ(seq->minTime, 0);
  EXPECT_EQ(seq->maxTime, 0);
  EXPECT_TRUE(seq->actions.empty());
  EXPECT_DOUBLE_EQ(seq->getLeftOver(), 0);
}

// One slam of a script: the seconds since the script was installed and what
// moved.
struct Beat {
  double at;
  std::string what;
};

// Runs the skull's fixed step (1/62 s) for `seconds` and compares what acted
// with the expected beats, each within one step of its time.
void expectBeats(Sequence& seq, RecordingRig& rig, double seconds, const std::vector<Beat>& want) {
  constexpr double DT = 1.0 / 62;
  std::vector<Beat> got;
  for (int k = 1; k <= static_cast<int>(seconds * 62); ++k) {
    seq.update(DT);
    // Slams of the same step share one time and keep the order of the rig calls, so the expected
    // list must name them in that order too.
    for (std::string& w : rig.take())
      if (w != "follow" && w != "rhythm") got.push_back({k * DT, w});
  }
  // A failed assertion returns from this helper, which keeps want[i] below in range.
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < got.size(); ++i) {
    EXPECT_EQ(got[i].what, want[i].what) << "beat " << i;
    EXPECT_NEAR(got[i].at, want[i].at, DT) << "beat " << i << " " << want[i].what;
  }
}

// A loop of 1.05 s is 65.1 steps, so the 66th step passes the end and wraps. The four opening
// slams at 0 fall below the new start of 1 and do not return.
TEST_F(SequenceTest, StageZeroSlamsAllThenLoopsFromOneWithBiteEverySecondPass) {
  seq->reset();
  seq->loadStage0();
  // The loop runs 1 to 2.05 (plus the step that overshoots): 1.0645 s a pass.
  const double pass = 66.0 / 62;
  expectBeats(*seq, rig, 1 + 3 * pass,
              {{0, "L 0.5/0"},
               {0, "H 0.5/0"},
               {0, "J 0.5/0"},
               {0, "R 0.5/0"},
               {1, "J 0.1/1.5"},
               {1.5, "L 0.5/0"},
               {1.5, "R 0.5/0"},
               {1.5 + pass, "L 0.5/0"},
               {1.5 + pass, "R 0.5/0"},
               {1 + 2 * pass, "J 0.1/1.5"},
               {1.5 + 2 * pass, "L 0.5/0"},
               {1.5 + 2 * pass, "R 0.5/0"}});
  EXPECT_DOUBLE_EQ(seq->minTime, 1);
}

TEST_F(SequenceTest, StageOneAndTwoPauseHalfASecondThenFollowTheirRows) {
  const double pass = 66.0 / 62;  // 0 to 1.05, plus the overshooting step
  stageSwitch();
  seq->loadStage1();
  // The run is 31 steps of pause and two passes of 66, ending at the second wrap, before the left
  // fist of a third pass could act.
  expectBeats(*seq, rig, 0.5 + 2 * pass,
              {{0.5, "L 0.5/0"},
               {1, "R 0.5/0"},
               {1, "J 0.1/0.3"},
               {0.5 + pass, "L 0.5/0"},
               {1 + pass, "R 0.5/0"}});

  stageSwitch();
  seq->loadStage2();
  expectBeats(*seq, rig, 0.5 + 2 * pass,
              {{0.5, "L 0.5/0"},
               {0.75, "H 0.5/0"},
               {0.75, "J 0.5/0"},
               {1, "R 0.5/0"},
               {0.5 + pass, "L 0.5/0"},
               {1 + pass, "R 0.5/0"}});
}

TEST_F(SequenceTest, FinalScriptPausesThenSlamsOnceAndStaysStill) {
  stageSwitch();
  seq->loadFinal();
  // Loading moves the clock on from the -0.5 of the stage switch, so the row at script time 0 acts
  // 3.5 s in.
  EXPECT_DOUBLE_EQ(seq->curTime, -3.5);
  expectBeats(*seq, rig, 10, {{3.5, "L 1/0!"}, {3.75, "H 1/0!"}, {3.75, "J 1/0!"}, {4, "R 1/0!"}});
  EXPECT_DOUBLE_EQ(seq->minTime, 3);
  // The clock is held at the loop start, beyond the slams at script times 0 to 0.5, so none of
  // them repeats in the rest of the 10 s.
  EXPECT_DOUBLE_EQ(seq->curTime, 3);
  EXPECT_LT(seq->getLeftOver(), 0);
}

}  // namespace
