/*
 * Checks that resolveGroup finds the group behind an object, or null for a plain one, and that
 * overlaps hands a group's members to a callback until one returns true.
 */
#include "gx/group/GxGroup.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using gx::GxBasic;
using gx::make;
using gx::Ref;
using gx::group::GxGroup;
using gx::group::GxTypedGroup;

TEST(GxGroupTest, ResolveGroup) {
  auto g = make<GxGroup>();
  auto typed = make<GxTypedGroup<GxBasic>>();
  auto plain = make<GxBasic>();
  EXPECT_EQ(GxGroup::resolveGroup(g.get()), static_cast<gx::group::AnyGroup*>(g.get()));
  EXPECT_EQ(GxGroup::resolveGroup(typed.get()), static_cast<gx::group::AnyGroup*>(typed.get()));
  EXPECT_EQ(GxGroup::resolveGroup(plain.get()), nullptr);
}

TEST(GxGroupTest, OverlapsStopsAtTheFirstHit) {
  auto g = make<GxGroup>();
  std::vector<Ref<GxBasic>> m;
  for (int i = 0; i < 4; ++i) m.push_back(g->add(make<GxBasic>()));
  m[2]->ID = 1;
  // Removing without splicing leaves an empty slot; the callback reads b->ID, so overlaps must
  // skip that slot.
  g->remove(m[1]);

  std::vector<GxBasic*> seen;
  auto test = [&](GxBasic* b, double x, double y, bool screen, gx::GxCamera* cam) {
    EXPECT_EQ(x, 3);
    EXPECT_EQ(y, 4);
    EXPECT_TRUE(screen);
    seen.push_back(b);
    return b->ID == 1;
  };
  EXPECT_TRUE(GxGroup::overlaps(test, g.get(), 3, 4, true, nullptr));
  EXPECT_EQ(seen, (std::vector<GxBasic*>{m[0].get(), m[2].get()}));
  EXPECT_FALSE(GxGroup::overlaps(test, nullptr, 3, 4, true, nullptr));
  // With no hit left, the walk covers all three remaining members and answers false.
  m[2]->ID = 0;
  seen.clear();
  EXPECT_FALSE(GxGroup::overlaps(test, g.get(), 3, 4, true, nullptr));
  EXPECT_EQ(seen.size(), 3u);
  // A null group just answers false, but a null callback throws.
  EXPECT_THROW(GxGroup::overlaps(nullptr, g.get(), 0, 0, false, nullptr), gx::Error);
}

}  // namespace
