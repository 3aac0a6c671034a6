#include "gx/system/GxQuadTree.h"

#include <gtest/gtest.h>

#include <vector>

#include "gx/GxObject.h"
#include "gx/group/GxGroup.h"
#include "gx/system/GxList.h"

namespace {

using gx::GxObject;
using gx::Ref;
using gx::system::GxList;
using gx::system::GxQuadTree;

std::vector<GxObject*> objectsOf(const Ref<GxList>& head) {
  std::vector<GxObject*> out;
  for (GxList* node = head.get(); node; node = node->next.get())
    if (node->object) out.push_back(node->object.get());
  return out;
}

// A root over the default world of a 320 x 180 game: _min 45, nodes of
// 340 x 200, 170 x 100, 85 x 50 and 42.5 x 25.
class GxQuadTreeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GxQuadTree::divisions = 6;
    root = GxQuadTree::recycle(-10, -10, 340, 200);
  }
  void TearDown() override {
    if (root->exists) root->destroy();
  }
  Ref<GxQuadTree> root;
};

TEST_F(GxQuadTreeTest, RootMeasuresItsAreaAndDepth) {
  EXPECT_EQ(root->_test->_min, 45);
  EXPECT_TRUE(root->_canSubdivide);
  EXPECT_DOUBLE_EQ(root->_midpointX, 160);
  EXPECT_DOUBLE_EQ(root->_midpointY, 90);
  EXPECT_DOUBLE_EQ(root->_rightEdge, 330);
  EXPECT_DOUBLE_EQ(root->_bottomEdge, 190);
}

TEST_F(GxQuadTreeTest, ObjectsAreInsertedByTheirCurrentBounds) {
  // Exactly the north-west quadrant: in that quadrant's list, not the root's.
  auto quadrant = gx::make<GxObject>(-10, -10, 170, 100);
  // Deep inside the south-east: down to the smallest node there.
  auto small = gx::make<GxObject>(300, 170, 4, 4);
  // Zero width on the root's vertical midline: every comparison is strict.
  auto sliver = gx::make<GxObject>(160, 20, 0, 10);
  // Wholly outside the world.
  auto outside = gx::make<GxObject>(500, 500, 10, 10);
  auto group = gx::make<gx::group::GxGroup>();
  for (auto& o : {quadrant, small, sliver, outside}) group->add(o);
  root->load(group.get());

  EXPECT_TRUE(objectsOf(root->_headA).empty());
  ASSERT_TRUE(root->_northWestTree);
  EXPECT_EQ(objectsOf(root->_northWestTree->_headA), std::vector<GxObject*>{quadrant.get()});
  EXPECT_FALSE(root->_northEastTree);
  EXPECT_FALSE(root->_southWestTree);
  GxQuadTree* node = root->_southEastTree.get();
  int depth = 1;
  while (node && node->_southEastTree) {
    EXPECT_TRUE(objectsOf(node->_headA).empty());
    node = node->_southEastTree.get();
    ++depth;
  }
  ASSERT_TRUE(node);
  EXPECT_EQ(depth, 3);
  EXPECT_FALSE(node->_canSubdivide);
  EXPECT_EQ(objectsOf(node->_headA), std::vector<GxObject*>{small.get()});
}

TEST_F(GxQuadTreeTest, ChildrenHoldTheirAncestorsObjects) {
  // first goes down to the leaf in the north-west corner; cover then covers
  // that leaf's parent exactly and is also added to the leaf; later makes a
  // new leaf beside it, which starts with a copy of its parent's lists.
  auto first = gx::make<GxObject>(0, 0, 4, 4);
  auto cover = gx::make<GxObject>(-10, -10, 85, 50);
  auto later = gx::make<GxObject>(40, 0, 4, 4);
  root->add(first.get(), GxQuadTree::A_LIST);
  root->add(cover.get(), GxQuadTree::A_LIST);
  root->add(later.get(), GxQuadTree::B_LIST);
  ASSERT_TRUE(root->_northWestTree);
  GxQuadTree* parent = root->_northWestTree->_northWestTree.get();
  ASSERT_TRUE(parent);
  EXPECT_EQ(objectsOf(parent->_headA), std::vector<GxObject*>{cover.get()});
  ASSERT_TRUE(parent->_northWestTree);
  EXPECT_EQ(objectsOf(parent->_northWestTree->_headA),
            (std::vector<GxObject*>{first.get(), cover.get()}));
  ASSERT_TRUE(parent->_northEastTree);
  EXPECT_EQ(objectsOf(parent->_northEastTree->_headA), std::vector<GxObject*>{cover.get()});
  EXPECT_EQ(objectsOf(parent->_northEastTree->_headB), std::vector<GxObject*>{later.get()});
}

TEST_F(GxQuadTreeTest, DestroyReturnsTreesAndNodesToTheFreeListsForReuse) {
  auto group = gx::make<gx::group::GxGroup>();
  for (int i = 0; i < 30; ++i) group->add(gx::make<GxObject>(i * 11.0, i * 6.0, 8, 8));
  root->load(group.get());
  root->execute();
  root->destroy();
  const int trees = GxQuadTree::_NUM_CACHED_QUAD_TREES;
  const int nodes = GxList::_NUM_CACHED_GX_LIST;
  EXPECT_EQ(GxQuadTree::_cachedTreesHead, root);
  EXPECT_FALSE(root->exists);
  EXPECT_FALSE(root->_northWestTree);

  // A second destroy must not put it on the free list twice.
  root->destroy();
  EXPECT_EQ(GxQuadTree::_NUM_CACHED_QUAD_TREES, trees);

  // The same test again takes everything from the free lists.
  root = GxQuadTree::recycle(-10, -10, 340, 200);
  root->load(group.get());
  root->execute();
  root->destroy();
  EXPECT_EQ(GxQuadTree::_NUM_CACHED_QUAD_TREES, trees);
  EXPECT_EQ(GxList::_NUM_CACHED_GX_LIST, nodes);
}

}  // namespace
