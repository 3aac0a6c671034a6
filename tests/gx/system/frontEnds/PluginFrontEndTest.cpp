/*
 * Checks the plugin list: what it holds when made, how duplicates and removals are treated, and
 * which plugins each walk reaches. Making a PluginFrontEnd also publishes its path, timer and
 * tween managers in static fields, so the fixture saves those fields before each test and puts
 * them back afterwards. LogPlugin writes its calls to a shared journal, which is cleared just
 * before the calls to be compared.
 */
#include "gx/system/frontEnds/PluginFrontEnd.h"

#include <gtest/gtest.h>

#include "gx/LoopTestTypes.h"
#include "gx/plugin/PathManager.h"
#include "gx/plugin/TimerManager.h"
#include "gx/plugin/TweenManager.h"
#include "gx/tweens/GxTween.h"
#include "gx/util/GxPath.h"
#include "gx/util/GxTimer.h"

namespace looptest {

using gx::make;
using gx::Ref;
using gx::system::frontEnds::PluginFrontEnd;

class PluginFrontEndTest : public ::testing::Test {
 protected:
  void SetUp() override {
    registerTypes();
    savedPath = gx::util::GxPath::manager;
    savedTimer = gx::util::GxTimer::manager;
    savedTween = gx::tweens::GxTween::manager;
    // Must follow the three saves above, since making the front end publishes new managers in
    // those fields.
    plugins = make<PluginFrontEnd>();
    journal().clear();
  }
  void TearDown() override {
    gx::util::GxPath::manager = savedPath;
    gx::util::GxTimer::manager = savedTimer;
    gx::tweens::GxTween::manager = savedTween;
  }
  Ref<PluginFrontEnd> plugins;
  Ref<gx::plugin::PathManager> savedPath;
  Ref<gx::plugin::TimerManager> savedTimer;
  Ref<gx::plugin::TweenManager> savedTween;
};

TEST_F(PluginFrontEndTest, MakesAndPublishesTheThreeManagersInOrder) {
  ASSERT_EQ(plugins->list.size(), 3u);
  EXPECT_EQ(plugins->list[0], gx::util::GxPath::manager);
  EXPECT_EQ(plugins->list[1], gx::util::GxTimer::manager);
  EXPECT_EQ(plugins->list[2], gx::tweens::GxTween::manager);
  // A base class matches too: every listed manager is a GxPlugin, so the first entry is returned.
  EXPECT_EQ(plugins->get(gx::plugin::GxPlugin::staticClass()), plugins->list[0].get());
  EXPECT_EQ(plugins->get(gx::plugin::TweenManager::staticClass()), plugins->list[2].get());
  EXPECT_EQ(plugins->get(LogPlugin::staticClass()), nullptr);
}

TEST_F(PluginFrontEndTest, DuplicatesBySimpleClassNameAreRefusedButReturned) {
  auto second = make<gx::plugin::TimerManager>();
  EXPECT_EQ(plugins->add(second), second);
  EXPECT_EQ(plugins->list.size(), 3u);
  EXPECT_EQ(plugins->list[1], gx::util::GxTimer::manager);

  auto mine = make<LogPlugin>();
  plugins->add(mine);
  auto sameShortName = make<OtherLogPlugin>();  // another package, same short name
  EXPECT_EQ(plugins->add(sameShortName), sameShortName);
  ASSERT_EQ(plugins->list.size(), 4u);
  EXPECT_EQ(plugins->list[3], mine);
}

TEST_F(PluginFrontEndTest, RemoveNeverDestroys) {
  auto stray = make<LogPlugin>();
  // Removing a plugin that was not listed still returns it and leaves the three managers in place.
  EXPECT_EQ(plugins->remove(stray), stray);
  EXPECT_EQ(plugins->list.size(), 3u);
  EXPECT_FALSE(plugins->removeType(LogPlugin::staticClass()));

  // This reference keeps the manager alive once the list lets go of it, so `exists` can be read
  // below; still being true, it shows that removal did not destroy the plugin.
  Ref<gx::plugin::GxPlugin> timer = plugins->list[1];
  EXPECT_TRUE(plugins->removeType(gx::plugin::TimerManager::staticClass()));
  EXPECT_EQ(plugins->list.size(), 2u);
  EXPECT_TRUE(timer->exists);
  plugins->remove(plugins->list[0]);
  EXPECT_EQ(plugins->list.size(), 1u);
}

TEST_F(PluginFrontEndTest, TheWalksFollowTheFlags) {
  struct Case {
    bool exists, active, visible;
    Log expected;
  };
  // Clearing `exists` silences every walk. Clearing `active` stops only the update and clearing
  // `visible` stops only the draw, while the state switch needs `exists` alone. No row expects an
  // entry from onResize.
  const Case cases[] = {
      {true, true, true, {"plugin.update", "plugin.draw", "plugin.switch"}},
      {false, true, true, {}},
      {true, false, true, {"plugin.draw", "plugin.switch"}},
      {true, true, false, {"plugin.update", "plugin.switch"}},
  };
  for (const Case& c : cases) {
    auto p = make<LogPlugin>();
    // Each case needs its own front end: in a shared one, the second LogPlugin would be refused as
    // a duplicate.
    auto fresh = make<PluginFrontEnd>();
    fresh->add(p);
    p->exists = c.exists;
    p->active = c.active;
    p->visible = c.visible;
    journal().clear();
    fresh->update();
    fresh->draw();
    fresh->onStateSwitch();
    fresh->onResize(10, 10);
    EXPECT_EQ(journal(), c.expected);
  }
}

TEST_F(PluginFrontEndTest, APluginAddedDuringTheUpdateWalkIsUpdatedInIt) {
  auto adder = make<LogPlugin>();
  struct Late : gx::plugin::GxPlugin {
    void update() override { note("late.update"); }
  };
  auto late = make<Late>();
  // Pushes straight onto the list while update is walking it. The walk therefore cannot rely on a
  // size or an iterator taken at its start: the list grows from four entries to five, and the
  // fifth must still be updated.
  adder->onUpdate = [this, late] { plugins->list.push_back(late); };
  plugins->add(adder);
  journal().clear();
  plugins->update();
  EXPECT_EQ(journal(), (Log{"plugin.update", "late.update"}));
}

}  // namespace looptest
