#include "gx/group/GxTypedGroup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gx/group/GxGroup.h"
#include "runtime/ClassBuilder.h"

namespace {

using gx::Dynamic;
using gx::GxBasic;
using gx::make;
using gx::Ref;
using gx::group::GxGroup;
using gx::group::GxTypedGroup;

// A member that counts its live instances and logs its calls.
class Probe : public GxBasic {
  GX_CLASS(Probe, GxBasic)
 public:
  Probe() { ++live; }
  ~Probe() override { --live; }
  void construct(std::int32_t tag = 0) { this->tag = tag; }
  void update() override {
    ++updates;
    if (onUpdate) onUpdate();
  }
  void draw() override { ++draws; }
  void kill() override {
    ++kills;
    GxBasic::kill();
  }
  void destroy() override {
    ++destroys;
    GxBasic::destroy();
  }
  void revive() override {
    ++revives;
    GxBasic::revive();
  }
  void bump(std::int32_t by) { tag += by; }

  static inline int live = 0;
  std::int32_t tag = 0;
  int updates = 0, draws = 0, kills = 0, destroys = 0, revives = 0;
  std::function<void()> onUpdate;
};

class SubProbe : public Probe {
  GX_CLASS(SubProbe, Probe)
};

const gx::Class* probeClass() {
  static const gx::Class* cls = [] {
    gx::ClassBuilder<Probe>("test.group.Probe")
        .extends<GxBasic>()
        .constructor<std::int32_t>({0})
        .field("tag", &Probe::tag)
        .method("bump", &Probe::bump);
    gx::ClassBuilder<SubProbe>("test.group.SubProbe").extends<Probe>().constructor<>();
    return gx::classOf<Probe>();
  }();
  return cls;
}
const gx::Class* subProbeClass() {
  probeClass();
  return gx::classOf<SubProbe>();
}

using ProbeGroup = GxTypedGroup<Probe>;

std::vector<Ref<Probe>> fill(ProbeGroup& g, int n) {
  std::vector<Ref<Probe>> out;
  for (int i = 0; i < n; ++i) out.push_back(g.add(make<Probe>(i)));
  return out;
}

std::vector<std::int32_t> tags(const ProbeGroup& g) {
  std::vector<std::int32_t> out;
  for (const auto& m : g.members) out.push_back(m ? m->tag : -1);
  return out;
}

TEST(GxTypedGroupTest, AddRemoveReplace) {
  auto g = make<ProbeGroup>();
  EXPECT_EQ(g->collisionType, GxBasic::COLLISION_GROUP);
  auto p = fill(*g, 4);
  EXPECT_EQ(g->add(p[1]), p[1]);
  EXPECT_EQ(g->add(nullptr), nullptr);
  EXPECT_EQ(g->length, 4);

  // An emptied slot is filled before anything is appended.
  EXPECT_EQ(g->remove(p[1]), p[1]);
  EXPECT_EQ(tags(*g), (std::vector<std::int32_t>{0, -1, 2, 3}));
  EXPECT_EQ(g->getFirstNull(), 1);
  g->add(make<Probe>(9));
  EXPECT_EQ(tags(*g), (std::vector<std::int32_t>{0, 9, 2, 3}));
  EXPECT_EQ(g->getFirstNull(), -1);

  // Splicing moves the later members down.
  EXPECT_EQ(g->remove(p[0], true), p[0]);
  EXPECT_EQ(tags(*g), (std::vector<std::int32_t>{9, 2, 3}));
  EXPECT_EQ(g->length, 3);
  EXPECT_EQ(g->remove(p[0]), nullptr);
  EXPECT_TRUE(p[0]->exists);  // removal leaves the object alone

  auto fresh = make<Probe>(7);
  EXPECT_EQ(g->replace(p[2], fresh), fresh);
  EXPECT_EQ(g->replace(p[2], fresh), nullptr);
  EXPECT_EQ(tags(*g), (std::vector<std::int32_t>{9, 7, 3}));
}

TEST(GxTypedGroupTest, MaximumSize) {
  auto g = make<ProbeGroup>(-3);
  EXPECT_EQ(g->maxSize, 3);
  auto p = fill(*g, 3);
  auto extra = make<Probe>(5);
  EXPECT_EQ(g->add(extra), extra);  // returned although refused
  EXPECT_EQ(g->length, 3);
  g->remove(p[0]);
  g->add(extra);
  EXPECT_EQ(tags(*g), (std::vector<std::int32_t>{5, 1, 2}));

  EXPECT_EQ(g->set_maxSize(-5), 5);
  EXPECT_EQ(g->length, 3);
  EXPECT_EQ(p[1]->destroys + p[2]->destroys, 0);

  g->set_maxSize(1);
  EXPECT_EQ(tags(*g), (std::vector<std::int32_t>{5}));
  EXPECT_EQ(g->length, 1);
  EXPECT_EQ(p[1]->destroys, 1);
  EXPECT_EQ(p[2]->destroys, 1);
  EXPECT_EQ(extra->destroys, 0);
}

TEST(GxTypedGroupTest, RotatingRecycle) {
  auto g = make<ProbeGroup>(3);
  std::vector<Probe*> handed;
  for (int i = 0; i < 7; ++i) handed.push_back(g->recycle(probeClass(), {Dynamic(i)}).get());
  EXPECT_EQ(tags(*g), (std::vector<std::int32_t>{0, 1, 2}));
  const std::vector<Probe*> expected = {handed[0], handed[1], handed[2], handed[0],
                                        handed[1], handed[2], handed[0]};
  EXPECT_EQ(handed, expected);
  EXPECT_EQ(handed[0]->revives, 2);
  EXPECT_EQ(handed[2]->revives, 1);

  // Handed out whatever its flags, and revived only when asked.
  handed[1]->kill();
  EXPECT_EQ(g->recycle(probeClass(), {}, false, false).get(), handed[1]);
  EXPECT_FALSE(handed[1]->alive);

  // An emptied slot gets a new object of the class instead of a revive of
  // nothing; without a class there is nothing to hand out.
  g->remove(Ref<Probe>(handed[2]));
  Ref<Probe> made = g->recycle(probeClass(), {Dynamic(42)});
  EXPECT_EQ(made->tag, 42);
  EXPECT_EQ(made->revives, 0);
  EXPECT_EQ(tags(*g), (std::vector<std::int32_t>{0, 1, 42}));
  g->remove(Ref<Probe>(handed[0]));
  EXPECT_EQ(g->recycle(), nullptr);
  EXPECT_EQ(g->members[0], nullptr);
  EXPECT_EQ(g->_marker, 1);
}

TEST(GxTypedGroupTest, GrowthRecycle) {
  auto g = make<ProbeGroup>();
  EXPECT_EQ(g->recycle(), nullptr);
  auto p = fill(*g, 3);
  auto sub = make<SubProbe>();
  g->add(sub);
  sub->kill();
  p[2]->kill();

  // The first killed instance of the class or a subclass, revived.
  EXPECT_EQ(g->recycle(probeClass()), p[2]);
  EXPECT_TRUE(p[2]->alive && p[2]->exists);
  EXPECT_EQ(p[2]->revives, 1);
  EXPECT_EQ(g->recycle(probeClass(), {}, false, false), sub);
  EXPECT_FALSE(sub->alive);

  // force: the class name must match exactly.
  p[2]->kill();
  EXPECT_EQ(g->getFirstAvailable(probeClass(), true), p[2]);
  EXPECT_EQ(g->getFirstAvailable(subProbeClass(), true), sub);
  EXPECT_EQ(g->getFirstAvailable(subProbeClass()), sub);
  EXPECT_EQ(g->getFirstAvailable(nullptr, true), nullptr);
  EXPECT_EQ(g->getFirstAvailable(), p[2]);
  EXPECT_EQ(g->recycle(subProbeClass()), sub);

  // None available: a new one is created, added and not revived.
  Ref<Probe> created = g->recycle(subProbeClass());
  EXPECT_NE(created, sub);
  EXPECT_EQ(g->length, 5);
  EXPECT_EQ(created->revives, 0);
  p[2]->revive();
  EXPECT_THROW(g->recycle(gx::classOf<GxBasic>()), gx::Error);
}

TEST(GxTypedGroupTest, SearchesAndCounts) {
  auto g = make<ProbeGroup>();
  EXPECT_EQ(g->countLiving(), -1);
  EXPECT_EQ(g->countDead(), -1);
  auto p = fill(*g, 1);
  p[0]->kill();
  EXPECT_EQ(g->countDead(), 1);
  EXPECT_EQ(g->countLiving(), 0);
  g->remove(p[0]);
  EXPECT_EQ(g->countLiving(), -1);

  auto q = fill(*g, 3);  // fills slot 0, then appends
  q[0]->set_exists(false);
  q[1]->set_alive(false);
  EXPECT_EQ(g->getFirstExisting(), q[1]);
  EXPECT_EQ(g->getFirstAlive(), q[2]);
  EXPECT_EQ(g->getFirstDead(), q[1]);
  EXPECT_EQ(g->countLiving(), 1);

  // getRandom draws within the slots.
  for (int i = 0; i < 20; ++i) {
    Ref<Probe> r = g->getRandom(1, 2);
    EXPECT_TRUE(r == q[1] || r == q[2]);
  }
}

TEST(GxTypedGroupTest, SetAllAndCallAllByName) {
  probeClass();  // registers the probe classes when this test runs alone
  auto outer = make<GxGroup>();
  auto inner = make<GxGroup>();
  auto a = make<Probe>(1);
  auto b = make<Probe>(2);
  outer->add(a);
  outer->add(inner);
  inner->add(b);

  outer->setAll("visible", false);
  EXPECT_FALSE(a->visible);
  EXPECT_FALSE(b->visible);
  EXPECT_TRUE(inner->visible);

  outer->setAll("visible", true, false);
  EXPECT_TRUE(inner->visible);
  EXPECT_FALSE(b->visible);
  outer->setAll("active", false, false);
  EXPECT_FALSE(inner->active);
  EXPECT_TRUE(b->active);

  outer->setAll("tag", 5);
  EXPECT_EQ(b->tag, 5);
  outer->callAll("bump", {Dynamic(3)});
  EXPECT_EQ(a->tag, 8);
  EXPECT_EQ(b->tag, 8);

  // A member without the field: the error names it.
  outer->add(make<GxBasic>());
  try {
    outer->setAll("tag", 1);
    FAIL();
  } catch (const gx::Error& e) {
    EXPECT_NE(std::string(e.what()).find("'tag'"), std::string::npos) << e.what();
  }
}

// A member that takes itself out of its group during its own update, and is
// held nowhere else, is still alive until that call returns (the sanitizers
// catch a use after free otherwise); the next member is updated as usual.
TEST(GxTypedGroupTest, MemberRemovingItselfDuringItsUpdate) {
  auto g = make<ProbeGroup>();
  Probe* self = nullptr;
  {
    auto p = fill(*g, 2);
    self = p[0].get();
    p[0]->onUpdate = [&g, self] {
      g->remove(Ref<Probe>(self));
      self->bump(5);  // still this member's own memory
    };
  }
  const int liveBefore = Probe::live;
  g->update();
  EXPECT_EQ(Probe::live, liveBefore - 1);
  EXPECT_EQ(g->members[0], nullptr);
  EXPECT_EQ(g->members[1]->updates, 1);
}

TEST(GxTypedGroupTest, FrameCallsAndLifecycle) {
  auto g = make<ProbeGroup>();
  auto p = fill(*g, 3);
  // A member appended during update is updated in the same pass.
  Ref<Probe> late = make<Probe>(9);
  p[0]->onUpdate = [&] { g->add(late); };
  p[1]->set_active(false);
  p[2]->set_visible(false);
  g->update();
  EXPECT_EQ(g->length, 4);
  EXPECT_EQ(late->updates, 1);
  EXPECT_EQ(p[1]->updates, 0);
  EXPECT_EQ(p[2]->updates, 1);

  g->draw();
  EXPECT_EQ(p[0]->draws, 1);
  EXPECT_EQ(p[2]->draws, 0);

  // kill passes on to existing members only; reviving the group revives only it.
  p[2]->set_exists(false);
  g->kill();
  EXPECT_EQ(p[0]->kills, 1);
  EXPECT_EQ(p[2]->kills, 0);
  EXPECT_FALSE(g->alive || g->exists);
  g->revive();
  EXPECT_TRUE(g->alive && g->exists);
  EXPECT_FALSE(p[0]->alive);
}

TEST(GxTypedGroupTest, Sort) {
  auto g = make<ProbeGroup>();
  fill(*g, 0);
  g->sort(nullptr);  // nothing to compare
  for (int t : {3, 1, 4, 1, 5}) g->add(make<Probe>(t));
  g->remove(g->members[1]);
  g->remove(g->members[3]);
  int calls = 0;
  auto byTag = [&](std::int32_t order, Probe* a, Probe* b) {
    ++calls;
    EXPECT_TRUE(a && b);
    return a->tag < b->tag ? order : a->tag > b->tag ? -order : 0;
  };
  g->sort(byTag);
  EXPECT_GT(calls, 0);
  EXPECT_EQ(tags(*g), (std::vector<std::int32_t>{3, 4, 5, -1, -1}));
  g->sort(byTag, 1);
  EXPECT_EQ(tags(*g), (std::vector<std::int32_t>{5, 4, 3, -1, -1}));
  EXPECT_EQ(g->length, 5);
  EXPECT_THROW(g->sort(nullptr), gx::Error);
}

TEST(GxTypedGroupTest, ForEachFamily) {
  auto g = make<ProbeGroup>();
  auto p = fill(*g, 4);
  p[1]->kill();
  p[2]->set_exists(false);
  auto sub = make<SubProbe>();
  g->add(sub);
  g->remove(p[3]);

  auto collect = [](std::vector<std::int32_t>& into) {
    return [&into](Probe* m) { into.push_back(m->tag); };
  };
  std::vector<std::int32_t> all, aliveOnes, dead, existing, subs;
  g->forEach(collect(all));
  g->forEachAlive(collect(aliveOnes));
  g->forEachDead(collect(dead));
  g->forEachExists(collect(existing));
  g->forEachOfType(subProbeClass(), collect(subs));
  sub->tag = 7;
  EXPECT_EQ(all, (std::vector<std::int32_t>{0, 1, 2, 0}));
  EXPECT_EQ(aliveOnes, (std::vector<std::int32_t>{0, 0}));
  EXPECT_EQ(dead, (std::vector<std::int32_t>{1}));
  EXPECT_EQ(existing, (std::vector<std::int32_t>{0, 0}));
  EXPECT_EQ(subs, (std::vector<std::int32_t>{0}));

  EXPECT_THROW(g->forEach(nullptr), gx::Error);
  make<ProbeGroup>()->forEach(nullptr);  // never called: no error

  // By name, with a dynamic function.
  std::int32_t sum = 0;
  auto fn = gx::makeFunction(
      [&](gx::Args a) {
        sum += a[0].to<Probe*>()->tag;
        return Dynamic();
      },
      1);
  auto byName = make<GxGroup>();
  byName->add(p[0]);
  byName->add(sub);
  gx::callMethod(Dynamic(byName), "forEach", std::vector<Dynamic>{Dynamic(fn)});
  EXPECT_EQ(sum, 7);
}

TEST(GxTypedGroupTest, DestroyReleasesEverything) {
  const int before = Probe::live;
  {
    auto outer = make<GxGroup>();
    auto inner = make<ProbeGroup>(4);
    for (int i = 0; i < 6; ++i) inner->recycle(probeClass());
    outer->add(inner);
    for (int i = 0; i < 10; ++i) outer->add(make<Probe>(i));
    outer->remove(outer->members[3]);
    Ref<Probe> kept = make<Probe>(99);
    outer->add(kept);
    EXPECT_EQ(Probe::live, before + 4 + 10);

    outer->destroy();
    EXPECT_FALSE(outer->hasMembers());
    EXPECT_TRUE(outer->members.empty());
    EXPECT_EQ(outer->length, 11);
    EXPECT_EQ(kept->destroys, 1);
    EXPECT_FALSE(inner->hasMembers());
    EXPECT_EQ(outer->remove(kept), nullptr);
    outer->destroy();  // nothing left to destroy twice
    EXPECT_EQ(kept->destroys, 1);
    EXPECT_EQ(Probe::live, before + 1);
  }
  EXPECT_EQ(Probe::live, before);
}

TEST(GxTypedGroupTest, ClearKeepsFormerMembers) {
  auto g = make<ProbeGroup>(2);
  auto p = fill(*g, 2);
  g->clear();
  EXPECT_EQ(g->length, 0);
  EXPECT_TRUE(g->members.empty());
  EXPECT_TRUE(p[0]->exists && p[0]->alive);
  EXPECT_EQ(p[0]->destroys, 0);
  g->add(p[1]);
  EXPECT_EQ(tags(*g), (std::vector<std::int32_t>{1}));
}

TEST(GxTypedGroupTest, CreatedByName) {
  gx::Dynamic g = gx::Registry::instance().create("gx.group.GxGroup", std::vector<Dynamic>{-2});
  EXPECT_EQ(g.get("maxSize").toInt(), 2);
  EXPECT_EQ(g.get("collisionType").toInt(), GxBasic::COLLISION_GROUP);
  gx::setProperty(g, "maxSize", 0);
  gx::Dynamic r = gx::callMethod(g, "recycle", std::vector<Dynamic>{Dynamic(probeClass())});
  EXPECT_EQ(g.get("length").toInt(), 1);
  EXPECT_TRUE(probeClass()->isInstance(r.asObject()));
}

// A member whose every call runs an action and then touches the member
// again, as a member that leaves its group and goes on with its own update
// does.
class Leaver : public GxBasic {
  GX_CLASS(Leaver, GxBasic)
 public:
  Leaver() { ++live; }
  ~Leaver() override { --live; }
  void update() override { act(); }
  void draw() override { act(); }
  void kill() override {
    act();
    GxBasic::kill();
  }
  void act() {
    if (during) {
      const auto action = during;
      action(*this);
    }
    ++calls;
    ++acted;
  }

  static inline int live = 0;
  static inline int acted = 0;
  std::function<void(Leaver&)> during;
  int calls = 0;
};
using LeaverGroup = GxTypedGroup<Leaver>;

// Every loop that calls out to members, against every way a member can
// leave during its own call. The group is the members' only owner; the
// sanitizers see any call that outlives its member or its group.
TEST(GxTypedGroupTest, MembersLeavingDuringTheirOwnCallsStayValid) {
  using Loop = std::function<void(LeaverGroup&)>;
  const std::vector<std::pair<std::string, Loop>> loops = {
      {"update", [](LeaverGroup& g) { g.update(); }},
      {"draw", [](LeaverGroup& g) { g.draw(); }},
      {"kill", [](LeaverGroup& g) { g.kill(); }},
      {"forEach", [](LeaverGroup& g) { g.forEach([](Leaver* m) { m->act(); }); }},
      {"callAll", [](LeaverGroup& g) { g.callAll("act"); }},
  };
  using Action = std::function<void(Ref<LeaverGroup>&, Leaver&)>;
  const std::vector<std::pair<std::string, Action>> actions = {
      {"removes itself", [](Ref<LeaverGroup>& g, Leaver& m) { g->remove(Ref<Leaver>(&m), true); }},
      {"empties its slot", [](Ref<LeaverGroup>& g, Leaver& m) { g->remove(Ref<Leaver>(&m)); }},
      {"is destroyed and removed",
       [](Ref<LeaverGroup>& g, Leaver& m) {
         m.destroy();
         g->remove(Ref<Leaver>(&m), true);
       }},
      {"removes the next member",
       [](Ref<LeaverGroup>& g, Leaver&) { g->remove(g->members[1], true); }},
      {"destroys the group", [](Ref<LeaverGroup>& g, Leaver&) { g->destroy(); }},
      {"frees the group", [](Ref<LeaverGroup>& g, Leaver&) { g = nullptr; }},
  };
  // Registered once, however often the suite runs in one process.
  static const bool registered = [] {
    gx::ClassBuilder<Leaver>("test.group.Leaver").extends<GxBasic>().method("act", &Leaver::act);
    return true;
  }();
  ASSERT_TRUE(registered);
  for (const auto& [loopName, loop] : loops) {
    for (const auto& entry : actions) {
      const Action& action = entry.second;  // named: lambdas cannot capture bindings
      SCOPED_TRACE(loopName + ": a member " + entry.first);
      const int before = Leaver::live;
      Ref<LeaverGroup> g = make<LeaverGroup>();
      for (int i = 0; i < 3; ++i) g->add(make<Leaver>());
      Leaver* first = g->members[0].get();
      first->during = [&g, &action](Leaver& m) {
        m.during = nullptr;
        action(g, m);
      };
      const int acted = Leaver::acted;
      loop(*g);
      EXPECT_GE(Leaver::acted, acted + 1);
      if (g) g->destroy();
      g = nullptr;
      EXPECT_EQ(Leaver::live, before);
    }
  }
}

}  // namespace
