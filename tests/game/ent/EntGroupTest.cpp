/*
 * Checks a group that accepts only level objects, resets its members in order and pauses those
 * that can be paused. The test objects write each call into a log owned by the fixture, so
 * comparing the log shows both which members were reached and in what order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/ent/EntGroup.h"
#include "game/ent/Entity.h"
#include "game/ent/EntityPauseable.h"
#include "gx/GxSprite.h"

namespace {

using game::ent::EntGroup;

// A level object that logs its resets; it may add another object to its
// group while it resets.
class Prop : public gx::GxSprite, public virtual game::ent::Entity {
  GX_CLASS(Prop, gx::GxSprite)
 public:
  void doneSetup() override {}
  // Logs before adding, and clears the flag so that a further reset adds nothing. The extra object
  // has no group of its own, which is fine because its flag stays false.
  void resetEnt() override {
    log->push_back("reset " + name);
    if (spawnOnReset) {
      auto extra = gx::make<Prop>();
      extra->log = log;
      extra->name = name + "'";
      group->add(extra);
      spawnOnReset = false;
    }
  }
  std::vector<std::string>* log = nullptr;
  std::string name;
  EntGroup* group = nullptr;
  bool spawnOnReset = false;
};

class PauseableProp : public Prop, public game::ent::EntityPauseable {
  GX_CLASS(PauseableProp, Prop)
 public:
  void onPause() override { log->push_back("pause " + name); }
};

class EntGroupTest : public ::testing::Test {
 protected:
  template <class P = Prop>
  gx::Ref<P> prop(const std::string& name) {
    auto p = gx::make<P>();
    p->log = &log;
    p->name = name;
    p->group = group.get();
    return p;
  }

  // The objects hold plain pointers to the log. It is declared before the group and therefore
  // destroyed after it.
  std::vector<std::string> log;
  gx::Ref<EntGroup> group = gx::make<EntGroup>();
};

TEST_F(EntGroupTest, RefusesObjectsThatAreNoEntities) {
  group->add(prop("a"));
  for (gx::Ref<gx::GxBasic> stray :
       {gx::Ref<gx::GxBasic>(gx::make<gx::GxSprite>()), gx::Ref<gx::GxBasic>(nullptr)}) {
    // A try block instead of EXPECT_THROW lets the message be compared as well; FAIL leaves the
    // test if nothing is thrown.
    try {
      group->add(stray);
      FAIL() << "added";
    } catch (const gx::Error& e) {
      EXPECT_STREQ(e.what(), "GxSprites added to EntGroup must implement ent.Entity");
    }
  }
  // By name too: the group's add is the one reached.
  EXPECT_THROW(gx::callMethod(gx::Dynamic(group), "add",
                              std::vector<gx::Dynamic>{gx::Dynamic(gx::make<gx::GxSprite>())}),
               gx::Error);
  EXPECT_EQ(group->length, 1);
}

TEST_F(EntGroupTest, ResetsEveryMemberInOrderIncludingThoseAddedOnTheWay) {
  auto a = prop("a");
  a->spawnOnReset = true;
  group->add(a);
  group->add(prop<PauseableProp>("b"));
  group->add(prop("player"));
  // While a resets, a' goes in behind player, and the same pass still reaches it.
  group->resetEnts();
  EXPECT_EQ(log, (std::vector<std::string>{"reset a", "reset b", "reset player", "reset a'"}));
  EXPECT_EQ(group->length, 4);
  group->destroy();
}

TEST_F(EntGroupTest, PausesOnlyPauseableMembers) {
  // Pausing an empty group must log nothing, which the exact comparison below confirms.
  group->pauseEnts();
  group->add(prop("a"));
  group->add(prop<PauseableProp>("b"));
  group->add(prop("c"));
  group->add(prop<PauseableProp>("d"));
  group->remove(group->members[2]);  // an empty slot is passed over
  group->pauseEnts();
  EXPECT_EQ(log, (std::vector<std::string>{"pause b", "pause d"}));
  group->resetEnts();
  EXPECT_EQ(log.back(), "reset d");
  // Two pauses plus the resets of a, b and d make five; c was removed and is not reset.
  EXPECT_EQ(log.size(), 5u);
  group->destroy();
}

}  // namespace
