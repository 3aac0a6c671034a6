#include "gx/GxState.h"

#include <gtest/gtest.h>

#include "LoopFixture.h"
#include "gx/GxGFrontEnds.h"
#include "gx/GxGWorld.h"
#include "gx/GxSubState.h"
#include "gx/system/GxBGSprite.h"
#include "gx/system/frontEnds/CameraFrontEnd.h"

namespace looptest {

namespace GxG = gx::GxG;
using gx::make;
using gx::Ref;

namespace {
Ref<LogSubState> sub(const std::string& name) {
  auto s = make<LogSubState>();
  s->name = name;
  return s;
}
// The state and sub-state entries of a journal, without the engine's.
Log states(const Log& log) {
  Log out;
  for (const std::string& e : log)
    if (e.rfind("first.", 0) == 0 || e.rfind("a.", 0) == 0 || e.rfind("b.", 0) == 0 ||
        e == "input.reset" || e == "closed")
      out.push_back(e);
  return out;
}
}  // namespace

TEST_F(LoopTest, ASubStateOpensAfterItsParentsUpdateAndUpdatesFromTheNextStep) {
  auto a = sub("a");
  bool opened = false;
  first()->onUpdate = [a, &opened](LogState& s) {
    if (!opened) s.openSubState(a);
    opened = true;
  };
  run->frame(16);
  // Opened from the top state's update: created in the same step, right
  // after it; the parent keeps drawing below.
  EXPECT_EQ(states(take()),
            (Log{"first.update", "input.reset", "a.create", "first.draw", "a.draw"}));
  EXPECT_EQ(a->_parentState, first());

  run->frame(16);
  // The parent does not update under it (persistentUpdate is off).
  EXPECT_EQ(states(take()), (Log{"a.update", "first.draw", "a.draw"}));
}

TEST_F(LoopTest, PersistentUpdateAndDrawDecideWhatRunsBelowASubState) {
  struct Case {
    bool persistentUpdate;
    bool persistentDraw;
    Log opening;
    Log next;
  };
  const Case cases[] = {
      {false,
       true,
       {"first.update", "input.reset", "a.create", "first.draw", "a.draw"},
       {"a.update", "first.draw", "a.draw"}},
      {true,
       false,
       {"first.update", "a.create", "first.draw", "a.draw"},
       {"first.update", "a.update", "first.draw", "a.draw"}},
  };
  for (const Case& c : cases) {
    start();
    first()->persistentUpdate = c.persistentUpdate;
    first()->persistentDraw = c.persistentDraw;
    first()->openSubState(sub("a"));
    run->frame(16);
    EXPECT_EQ(states(take()), c.opening);
    run->frame(16);
    EXPECT_EQ(states(take()), c.next);
  }
}

TEST_F(LoopTest, WithoutPersistentDrawOnlyTheSubStatesMembersAreDrawn) {
  struct Member : gx::GxBasic {
    void draw() override { note("member.draw"); }
  };
  first()->add(make<Member>());
  first()->persistentDraw = false;
  first()->openSubState(sub("a"));
  run->frame(16);
  Log log = take();
  EXPECT_EQ(std::count(log.begin(), log.end(), "member.draw"), 0);
  first()->persistentDraw = true;
  run->frame(16);
  log = take();
  auto member = std::find(log.begin(), log.end(), "member.draw");
  auto top = std::find(log.begin(), log.end(), "a.draw");
  EXPECT_LT(member, top);  // parent members below the sub-state
}

TEST_F(LoopTest, AtMostOneSubStateChangeIsCarriedOutPerStep) {
  auto a = sub("a");
  auto b = sub("b");
  first()->openSubState(a);
  run->frame(16);
  take();
  // Both the parent and a request a change in the same step: the walk
  // carries out the parent's and stops, so a is not updated.
  first()->persistentUpdate = true;
  a->onUpdate = [b](LogSubState& self) { self.openSubState(b); };
  first()->openSubState(nullptr);
  run->frame(16);
  EXPECT_EQ(states(take()), (Log{"first.update", "a.destroy", "first.draw"}));
  EXPECT_EQ(first()->subState, nullptr);
}

TEST_F(LoopTest, OpenThenCloseInOneStepStillInstalls) {
  first()->openSubState(sub("a"));
  first()->closeSubState();
  run->frame(16);
  EXPECT_NE(first()->subState, nullptr);
}

TEST_F(LoopTest, ASubStateThatClosesItselfIsRemovedWhenTheWalkReachesItsParent) {
  auto a = sub("a");
  bool called = false;
  a->closeCallback = [&] {
    called = true;
    note("closed");
  };
  first()->openSubState(a);
  run->frame(16);
  take();
  a->onUpdate = [](LogSubState& self) { self.close(); };
  run->frame(16);
  EXPECT_EQ(states(take()), (Log{"a.update", "first.draw", "a.draw"}));
  EXPECT_FALSE(called);
  run->frame(16);
  // Removed at the parent's turn: not updated again; the callback runs before
  // the destroy.
  EXPECT_EQ(states(take()), (Log{"closed", "a.destroy", "first.draw"}));
  EXPECT_TRUE(called);
}

TEST_F(LoopTest, AKeptSubStateIsCreatedOnceAndKeepsItsFirstParent) {
  first()->destroySubStates = false;
  auto a = sub("a");
  first()->openSubState(a);
  run->frame(16);
  first()->closeSubState();
  run->frame(16);
  EXPECT_TRUE(a->exists);
  first()->openSubState(a);
  run->frame(16);
  Log log = take();
  EXPECT_EQ(std::count(log.begin(), log.end(), "a.create"), 1);
  EXPECT_EQ(std::count(log.begin(), log.end(), "a.destroy"), 0);
}

TEST_F(LoopTest, CloseOnAReplacedSubStateDoesNothing) {
  auto a = sub("a");
  auto b = sub("b");
  first()->destroySubStates = false;
  first()->openSubState(a);
  run->frame(16);
  first()->openSubState(b);
  run->frame(16);
  a->close();
  EXPECT_FALSE(first()->_requestSubStateReset);
  b->close();
  EXPECT_TRUE(first()->_requestSubStateReset);
}

TEST_F(LoopTest, DestroyingAStateDestroysItsOpenSubStateButNotARequestedOne) {
  auto parent = make<LogState>();
  parent->destroySubStates = false;
  auto open = sub("a");
  auto requested = sub("b");
  parent->openSubState(open);
  parent->resetSubState();
  parent->openSubState(requested);
  parent->destroy();
  EXPECT_FALSE(open->exists);
  EXPECT_TRUE(requested->exists);
  EXPECT_EQ(open->_parentState, nullptr);
}

TEST_F(LoopTest, BackgroundColours) {
  // A state's colour is the main camera's; setting it sets every camera's.
  EXPECT_EQ(first()->get_bgColor(), 0xFF000000u);
  auto second = GxG::cameras->add(make<gx::GxCamera>());
  first()->set_bgColor(0xFF112233);
  EXPECT_EQ(GxG::camera->bgColor, 0xFF112233u);
  EXPECT_EQ(second->bgColor, 0xFF112233u);

  // A sub-state's is its own, written into its background pixel; 0 by
  // default, so the parent shows through.
  auto a = sub("a");
  EXPECT_EQ(a->get_bgColor(), 0u);
  EXPECT_EQ(a->_bgSprite->pixels->getPixel32(0, 0), 0u);
  a->set_bgColor(0x80FF0000);
  EXPECT_EQ(a->get_bgColor(), 0x80FF0000u);
  EXPECT_EQ(a->_bgSprite->pixels->getPixel32(0, 0), 0x80FF0000u);
  a->destroy();
}

TEST(GxStateNoCamera, BackgroundIsOpaqueBlackWithoutAMainCamera) {
  gx::system::HeadlessRunner run;
  auto saved = GxG::camera;
  GxG::camera = nullptr;
  auto s = make<gx::GxState>();
  EXPECT_EQ(s->get_bgColor(), 0xFF000000u);
  GxG::camera = saved;
}

}  // namespace looptest
