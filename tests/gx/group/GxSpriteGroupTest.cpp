#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "gx/GxSprite.h"
#include "gx/group/GxGroup.h"
#include "gx/group/GxSpriteGroup.h"

namespace {

using gx::GxSprite;
using gx::make;
using gx::Ref;
using gx::group::GxSpriteGroup;

Ref<GxSprite> child(double x, double y, double w = 0) {
  auto s = make<GxSprite>(x, y);
  s->set_width(w);
  return s;
}

TEST(GxSpriteGroupTest, ChildrenFollowPositionOnce) {
  auto g = make<GxSpriteGroup>(10.0, 20.0);
  auto c = child(5, 5);
  g->add(c);
  EXPECT_EQ(c->x, 15);
  EXPECT_EQ(c->y, 25);
  g->set_x(30);
  EXPECT_EQ(c->x, 35);
  g->setPosition(50, 20);
  EXPECT_EQ(c->x, 55);
  g->remove(c);
  g->set_x(0);
  EXPECT_EQ(c->x, 55);
  g->destroy();
}

TEST(GxSpriteGroupTest, AlphaAngleScaleAndExistence) {
  auto g = make<GxSpriteGroup>();
  g->set_alpha(0.5);
  auto a = child(0, 0);
  a->set_alpha(0.5);
  g->add(a);
  EXPECT_EQ(a->alpha, 0.25);
  g->set_alpha(1.5);
  EXPECT_EQ(g->alpha, 1);
  EXPECT_EQ(a->alpha, 1);

  g->set_angle(90);
  g->set_angle(90);
  EXPECT_EQ(a->angle, 90);
  g->scale->set(2, 3);
  EXPECT_EQ(a->scale->x, 2);
  EXPECT_EQ(a->scale->y, 3);

  auto gone = child(0, 0);
  g->add(gone);
  gone->set_exists(false);
  gone->set_visible(true);
  g->set_visible(false);
  g->set_visible(true);
  EXPECT_TRUE(gone->visible);
  EXPECT_FALSE(gone->exists);

  g->kill();
  EXPECT_FALSE(a->alive);
  EXPECT_FALSE(a->exists);
  g->revive();
  EXPECT_FALSE(a->exists);
  g->reset(7, 8);
  EXPECT_TRUE(a->exists);
  EXPECT_EQ(a->x, 7);
  g->destroy();
}

// Empty slots left by remove are skipped when measuring.
TEST(GxSpriteGroupTest, SizeSpansFilledSlots) {
  auto g = make<GxSpriteGroup>();
  EXPECT_EQ(g->get_width(), 0);
  auto a = child(0, 0, 10);
  auto b = child(50, 0, 20);
  g->add(a);
  g->add(b);
  EXPECT_EQ(g->get_width(), 70);
  g->remove(a);
  EXPECT_EQ(g->get_width(), 20);
  g->remove(b);
  EXPECT_EQ(g->get_width(), 0);
  g->destroy();
}

TEST(GxSpriteGroupTest, CollisionCodeReachesTheInnerGroupByName) {
  auto g = make<GxSpriteGroup>();
  g->add(child(0, 0));
  gx::group::AnyGroup* inner = gx::group::GxGroup::resolveGroup(g.get());
  ASSERT_NE(inner, nullptr);
  EXPECT_EQ(inner->memberCount(), 1);
  g->destroy();
}

// A child that runs an action from its own update, then goes on with the
// rest of the update, as a child that leaves its group does.
class LeavingChild : public GxSprite {
 public:
  void update() override {
    if (during) {
      const auto action = std::move(during);
      action(*this);
    }
    GxSprite::update();
  }
  std::function<void(LeavingChild&)> during;
};

// The sprite group is the only owner of its child, and the test's handle the
// only owner of the group: the sanitizers see a call that outlives either.
TEST(GxSpriteGroupTest, ChildrenLeavingDuringTheirUpdateStayValid) {
  using Action = std::function<void(Ref<GxSpriteGroup>&, LeavingChild&)>;
  const std::vector<std::pair<const char*, Action>> actions = {
      {"removes itself",
       [](Ref<GxSpriteGroup>& g, LeavingChild& c) { g->remove(Ref<GxSprite>(&c), true); }},
      {"destroys itself and leaves",
       [](Ref<GxSpriteGroup>& g, LeavingChild& c) {
         c.destroy();
         g->remove(Ref<GxSprite>(&c), true);
       }},
      {"destroys the group", [](Ref<GxSpriteGroup>& g, LeavingChild&) { g->destroy(); }},
      {"frees the group", [](Ref<GxSpriteGroup>& g, LeavingChild&) { g = nullptr; }},
  };
  for (const auto& entry : actions) {
    const Action& action = entry.second;  // named: lambdas cannot capture bindings
    SCOPED_TRACE(entry.first);
    Ref<GxSpriteGroup> g = make<GxSpriteGroup>();
    g->velocity->set(10, 0);
    auto c = make<LeavingChild>();
    c->during = [&g, &action](LeavingChild& self) { action(g, self); };
    g->add(c);
    c = nullptr;
    g->add(child(1, 1));
    GxSpriteGroup* raw = g.get();
    raw->update();
    if (g) g->destroy();
  }
}

// A point the group handed out outlives the group: writing it changes only
// the point.
TEST(GxSpriteGroupTest, PointsKeptAfterTheGroupIsFreed) {
  Ref<gx::util::GxPoint> scale;
  {
    auto g = make<GxSpriteGroup>();
    g->add(child(0, 0));
    scale = g->scale;
  }
  scale->set(2, 2);
  EXPECT_EQ(scale->x, 2);
}

}  // namespace
