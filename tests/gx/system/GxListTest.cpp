/*
 * Checks how list nodes go back to the shared free list and how a long chain is released. Both
 * tests link nodes by hand through next; the first compares the static head and counter around a
 * destroy, then recycles a node to see which one comes off first.
 */
#include "gx/system/GxList.h"

#include <gtest/gtest.h>

#include "gx/GxObject.h"

namespace {

using gx::GxObject;
using gx::Ref;
using gx::system::GxList;

TEST(GxListTest, DestroyPutsTheWholeChainBackHeadOnTop) {
  Ref<GxList> a = GxList::recycle();
  Ref<GxList> b = GxList::recycle();
  Ref<GxList> c = GxList::recycle();
  a->next = b;
  b->next = c;
  a->object = gx::make<GxObject>();
  c->object = gx::make<GxObject>();
  const int before = GxList::_NUM_CACHED_GX_LIST;
  Ref<GxList> oldHead = GxList::_cachedListsHead;
  a->destroy();
  EXPECT_EQ(GxList::_NUM_CACHED_GX_LIST, before + 3);
  EXPECT_EQ(GxList::_cachedListsHead, a);
  EXPECT_EQ(c->next, oldHead);
  for (const Ref<GxList>& n : {a, b, c}) {
    EXPECT_FALSE(n->exists);
    EXPECT_FALSE(n->object);
  }
  // Destroying a node already on the free list changes nothing.
  c->destroy();
  EXPECT_EQ(GxList::_NUM_CACHED_GX_LIST, before + 3);

  Ref<GxList> again = GxList::recycle();
  EXPECT_EQ(again, a);
  EXPECT_TRUE(again->exists);
  EXPECT_FALSE(again->next);
  EXPECT_EQ(GxList::_cachedListsHead, b);
}

TEST(GxListTest, ALongChainIsFreedWithoutDeepRecursion) {
  Ref<GxList> head = gx::make<GxList>();
  // The raw tail only walks along; head alone keeps the chain, 200001 nodes that all go when it is
  // dropped.
  GxList* tail = head.get();
  for (int i = 0; i < 200000; ++i) {
    tail->next = gx::make<GxList>();
    tail = tail->next.get();
  }
  head = nullptr;
  SUCCEED();
}

}  // namespace
