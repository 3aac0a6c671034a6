/*
 * Builds small trees of sprites and checks child order, parent links and the events sent when a
 * subtree joins or leaves the stage. The first tests need no stage and use the names of the
 * children, from index 0 at the bottom to the top, to describe the list. The StageEvents tests run
 * on the HeadlessStage fixture and record events through listeners. Their checks depend on order:
 * listeners go on before the tree is attached, and the log is cleared between steps.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HeadlessStage.h"
#include "platform/Shape.h"
#include "platform/Sprite.h"
#include "runtime/Error.h"
#include "runtime/Make.h"

namespace {

using namespace platform;

std::vector<std::string> names(const DisplayObjectContainer& c) {
  std::vector<std::string> out;
  for (int i = 0; i < c.numChildren(); ++i) out.push_back(c.getChildAt(i)->name);
  return out;
}

gx::Ref<Sprite> named(const char* n) {
  auto s = gx::make<Sprite>();
  s->name = n;
  return s;
}

TEST(DisplayObjectContainerTest, ChildOrderAndMoves) {
  auto root = gx::make<Sprite>();
  auto a = named("a"), b = named("b"), c = named("c");
  root->addChild(a);
  root->addChild(b);
  root->addChild(c);
  root->addChild(a);  // an existing child moves to the top
  EXPECT_EQ(names(*root), (std::vector<std::string>{"b", "c", "a"}));
  // For a child already in the list this is a move, so the count stays at three.
  root->addChildAt(a, 0);
  EXPECT_EQ(names(*root), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(root->getChildIndex(c.get()), 2);
  root->addChildAt(named("d"), 2);  // below c
  EXPECT_EQ(names(*root), (std::vector<std::string>{"a", "b", "d", "c"}));
  // Index 3 is the last place in a list of four. The children above the old place of a each move
  // down by one.
  root->setChildIndex(a.get(), 3);
  EXPECT_EQ(names(*root), (std::vector<std::string>{"b", "d", "c", "a"}));

  // Adding to another parent takes it out of the first.
  auto other = gx::make<Sprite>();
  other->addChild(b);
  EXPECT_EQ(b->parent(), other.get());
  EXPECT_EQ(names(*root), (std::vector<std::string>{"d", "c", "a"}));
  root->removeChild(c.get());
  EXPECT_EQ(c->parent(), nullptr);
  // Hands back the child it took out, so its name can still be read.
  EXPECT_EQ(root->removeChildAt(0)->name, "d");
  EXPECT_EQ(names(*root), (std::vector<std::string>{"a"}));
}

TEST(DisplayObjectContainerTest, MisuseThrowsAndLeavesTheListAlone) {
  auto root = gx::make<Sprite>();
  auto child = gx::make<Sprite>();
  auto stranger = gx::make<Shape>();
  root->addChild(child);
  EXPECT_THROW(root->addChild(nullptr), gx::Error);
  EXPECT_THROW(root->addChild(root), gx::Error);
  EXPECT_THROW(child->addChild(root), gx::Error);  // would make a cycle
  // With one child, index 5 lies past the end and -1 before the start. The checks after the last
  // throw show that the refused calls neither changed the list nor gave stranger a parent.
  EXPECT_THROW(root->addChildAt(stranger, 5), gx::Error);
  EXPECT_THROW(root->addChildAt(stranger, -1), gx::Error);
  EXPECT_THROW(root->removeChild(stranger.get()), gx::Error);
  EXPECT_THROW(root->removeChildAt(1), gx::Error);
  EXPECT_THROW(root->getChildIndex(stranger.get()), gx::Error);
  EXPECT_THROW(root->getChildAt(-1), gx::Error);
  EXPECT_EQ(root->numChildren(), 1);
  EXPECT_EQ(stranger->parent(), nullptr);
}

TEST(DisplayObjectContainerTest, ChildrenOutliveAFreedParentSafely) {
  auto child = gx::make<Sprite>();
  {
    auto parent = gx::make<Sprite>();
    parent->addChild(child);
  }
  // The parent is freed when its only Ref here leaves the inner block. The child must then have
  // its parent link cleared, or parent() would return a pointer to freed memory.
  EXPECT_EQ(child->parent(), nullptr);
}

using StageEvents = platformtest::HeadlessStage;

// "addedToStage" reaches the whole subtree, parent first, before addChild
// returns, and only when the new parent is on the stage.
TEST_F(StageEvents, AddedToStageFiresInsideAddChild) {
  std::vector<std::string> log;
  auto record = gx::delegate([&log](Event* e) {
    // The cast holds because record is added to sprites only; currentTarget is the object whose
    // listener is running.
    log.push_back(static_cast<DisplayObject*>(e->currentTarget)->name + ":" + e->type);
  });
  auto parent = named("parent"), child = named("child");
  parent->addEventListener(Event::ADDED_TO_STAGE, record);
  parent->addEventListener(Event::REMOVED_FROM_STAGE, record);
  child->addEventListener(Event::ADDED_TO_STAGE, record);
  parent->addChild(child);
  EXPECT_TRUE(log.empty()) << "not on the stage yet";
  EXPECT_EQ(child->stage(), nullptr);

  stage->addChild(parent);
  EXPECT_EQ(log, (std::vector<std::string>{"parent:addedToStage", "child:addedToStage"}));
  EXPECT_EQ(child->stage(), stage);

  log.clear();
  stage->addChild(parent);  // a move on the same stage is no new arrival
  // This changes the parent from the stage to Lib::current(), which is on the same stage. The
  // parent listens for both events, so a hidden removal followed by a new arrival would show in
  // the log.
  Lib::current()->addChild(parent);
  EXPECT_TRUE(log.empty());

  auto late = named("late");
  late->addEventListener(Event::ADDED_TO_STAGE, record);
  // The subtree is already on the stage, so only the newcomer gets an event, not the child and
  // parent above it.
  child->addChild(late);
  EXPECT_EQ(log, (std::vector<std::string>{"late:addedToStage"}));

  log.clear();
  Lib::current()->removeChild(parent.get());
  // Only parent listens for removal, hence the single entry; the stage() check on late shows that
  // the whole subtree left.
  EXPECT_EQ(log, (std::vector<std::string>{"parent:removedFromStage"}));
  EXPECT_EQ(late->stage(), nullptr);
}

// A listener that adds children while the subtree arrives (as a game object
// building itself on arrival does) gives each new child one event.
TEST_F(StageEvents, ListenerThatAddsChildrenOnArrival) {
  auto parent = named("parent");
  int childEvents = 0;
  auto child = named("child");
  child->addEventListener(Event::ADDED_TO_STAGE, gx::delegate([&](Event*) { ++childEvents; }));
  parent->addEventListener(Event::ADDED_TO_STAGE,
                           gx::delegate([&](Event*) { parent->addChild(child); }));
  // The child joins while its parent's event is being handled. It could be told twice, once by the
  // inner addChild and once as the outer call goes through the subtree, but must count one.
  stage->addChild(parent);
  EXPECT_EQ(childEvents, 1);
  // The stage still holds parent when the test body ends, and its listener refers to the local
  // variables parent and child, so it is taken off while they exist.
  parent->removeAllEventListeners();
}

}  // namespace
