#include "gx/group/GxTypedGroupIterator.h"

#include <gtest/gtest.h>

#include <vector>

#include "gx/group/GxGroup.h"

namespace {

using gx::GxBasic;
using gx::make;
using gx::Ref;
using gx::group::GxGroup;

std::vector<GxBasic*> walk(gx::group::GxTypedGroupIterator<GxBasic>& it) {
  std::vector<GxBasic*> out;
  while (it.hasNext()) out.push_back(it.next().get());
  return out;
}

TEST(GxTypedGroupIteratorTest, EmptyGroup) {
  auto it = make<GxGroup>()->iterator();
  EXPECT_FALSE(it->hasNext());
  EXPECT_EQ(it->next(), nullptr);
}

TEST(GxTypedGroupIteratorTest, SkipsEmptySlotsAndFilteredMembers) {
  auto g = make<GxGroup>();
  std::vector<Ref<GxBasic>> m;
  for (int i = 0; i < 5; ++i) m.push_back(g->add(make<GxBasic>()));
  g->remove(m[1]);
  m[3]->kill();

  auto all = g->iterator();
  EXPECT_EQ(walk(*all), (std::vector<GxBasic*>{m[0].get(), m[2].get(), m[3].get(), m[4].get()}));

  int filterCalls = 0;
  auto living = g->iterator([&](GxBasic* b) {
    ++filterCalls;
    return b->alive;
  });
  // hasNext twice asks the filter about the same member again.
  EXPECT_TRUE(living->hasNext());
  EXPECT_TRUE(living->hasNext());
  EXPECT_EQ(filterCalls, 2);
  EXPECT_EQ(walk(*living), (std::vector<GxBasic*>{m[0].get(), m[2].get(), m[4].get()}));
}

TEST(GxTypedGroupIteratorTest, LengthIsFixedAtCreation) {
  auto g = make<GxGroup>();
  std::vector<Ref<GxBasic>> m;
  for (int i = 0; i < 4; ++i) m.push_back(g->add(make<GxBasic>()));

  auto grows = g->iterator();
  g->add(make<GxBasic>());
  EXPECT_EQ(walk(*grows).size(), 4u);

  // Shrinking during the walk: the member that moved into a visited slot is
  // not returned, and slots past the new end read as empty.
  auto shrinks = g->iterator();
  EXPECT_EQ(shrinks->next(), m[0]);
  EXPECT_EQ(shrinks->next(), m[1]);
  g->remove(m[0], true);
  g->remove(m[3], true);
  EXPECT_EQ(walk(*shrinks), (std::vector<GxBasic*>{g->members[2].get()}));

  // The iterator keeps the list alive after the group's last reference goes.
  auto orphan = g->iterator();
  g = nullptr;
  EXPECT_EQ(walk(*orphan).size(), 3u);
}

}  // namespace
