/*
 * Checks a stack of states in which update runs just the top one. The test states write their
 * names to a log owned by the fixture, so its entries show which state ran in which update. The
 * current state is compared by class, which is why a second state class exists.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/ent/char/FSM.h"
#include "runtime/ClassBuilder.h"

namespace {

using game::ent::chr::FSM;
using game::ent::chr::FSMState;

// Writes its name into a shared log when it runs; may run an action too.
class LogState : public FSMState {
  GX_CLASS(LogState, FSMState)
 public:
  void construct(std::vector<std::string>* log_, std::string name_) {
    log = log_;
    name = std::move(name_);
  }
  void update() override {
    log->push_back(name);
    if (action) action();
  }
  // Not owned: it points at the fixture's log, which must outlive any update of the state.
  std::vector<std::string>* log = nullptr;
  std::string name;
  std::function<void()> action;
};

// A second state class, to tell tops apart by class.
class OtherState : public LogState {
  GX_CLASS(OtherState, LogState)
};

class FSMTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    static bool done = false;
    if (done) return;
    done = true;
    gx::ClassBuilder<LogState>("test.ent.LogState").extends<FSMState>();
    gx::ClassBuilder<OtherState>("test.ent.OtherState").extends<LogState>();
  }

  template <class S = LogState>
  gx::Ref<S> state(const std::string& name) {
    return gx::make<S>(&log, name);
  }

  // Declared before fsm and so destroyed after it, since members go in reverse order and the
  // states on the stack point at this log.
  std::vector<std::string> log;
  gx::Ref<FSM> fsm = gx::make<FSM>();
};

TEST_F(FSMTest, EmptyStackRunsNothingAndHasNoCurrentState) {
  fsm->update();
  fsm->clear();
  fsm->update();
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(fsm->curState(), nullptr);
  fsm->push(nullptr);
  EXPECT_TRUE(fsm->states.empty());
}

TEST_F(FSMTest, OnlyTheTopRunsUntilTheStackIsCleared) {
  auto a = state("a");
  fsm->push(a);
  fsm->update();
  fsm->push(state<OtherState>("b"));
  EXPECT_EQ(fsm->curState(), OtherState::staticClass());
  fsm->update();
  fsm->update();
  EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "b"}));

  fsm->clear();
  EXPECT_EQ(fsm->curState(), nullptr);
  fsm->update();
  fsm->push(a);
  EXPECT_EQ(fsm->curState(), LogState::staticClass());
  fsm->update();
  EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "b", "a"}));
}

TEST_F(FSMTest, AStatePushedTwiceRunsOncePerUpdate) {
  auto a = state("a");
  fsm->push(a);
  fsm->push(a);
  fsm->update();
  // Both entries are the same object, yet one update logs a single "a", because just the top entry
  // runs.
  EXPECT_EQ(log, (std::vector<std::string>{"a"}));
  EXPECT_EQ(fsm->states.size(), 2u);
}

TEST_F(FSMTest, AStateMayReplaceItselfDuringItsUpdate) {
  // The top clears the stack it is the only holder of, then pushes a
  // successor: it must survive its own update, and the successor runs next.
  auto a = state("a");
  auto b = state("b");
  // b is captured by value, so the action itself holds a reference to the successor. Capturing a
  // the same way would make the state hold itself.
  a->action = [this, b] {
    fsm->clear();
    fsm->push(b);
  };
  fsm->push(a);
  // Leaves the stack as the one holder of the first state, which the clear in its action then lets
  // go.
  a = nullptr;
  fsm->update();
  fsm->update();
  EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
  // Set after b has run once, so the third update logs b again and then empties the stack.
  b->action = [this] { fsm->clear(); };
  fsm->update();
  EXPECT_EQ(fsm->curState(), nullptr);
}

TEST_F(FSMTest, StackIsReachableByName) {
  gx::Dynamic d(fsm);
  gx::callMethod(d, "push", std::vector<gx::Dynamic>{gx::Dynamic(state("a"))});
  gx::callMethod(d, "update");
  EXPECT_EQ(gx::callMethod(d, "curState").asClass(), LogState::staticClass());
  EXPECT_EQ(log, (std::vector<std::string>{"a"}));
}

}  // namespace
