#pragma once

#include <cstdint>
#include <functional>

#include "gx/system/GxList.h"
#include "gx/util/GxRect.h"
#include "runtime/Object.h"
#include "runtime/Ref.h"

namespace gx {
class GxBasic;
class GxObject;
}  // namespace gx

namespace gx::system {

// The broad phase of every overlap and collision test: a tree over an area
// that holds the objects of one or two objects or groups and offers each pair
// whose swept areas (this frame's start and end positions) overlap, strictly,
// to a processing callback and then to a notify callback. The same pair may
// be offered once per node that both share.
//
// One test: set divisions, recycle a root over the world bounds, load,
// execute, destroy the root. Trees and list nodes come from class-wide free
// lists; the working state of a test lives in its root, so a callback may
// start another test.
class GxQuadTree : public util::GxRect {
  GX_CLASS(GxQuadTree, util::GxRect)
 public:
  // Decides whether an overlapping pair counts; the first object comes from
  // the first object or group loaded.
  using ProcessCallback = std::function<bool(GxObject*, GxObject*)>;
  // Told of every pair that counts.
  using NotifyCallback = std::function<void(GxObject*, GxObject*)>;

  static constexpr std::int32_t A_LIST = 0;
  static constexpr std::int32_t B_LIST = 1;

  // Depth setting: a root's nodes stop subdividing once both sides are at
  // most (width + height) / (2 * divisions). At least 1.
  static inline std::int32_t divisions = 6;
  static inline Ref<GxQuadTree> _cachedTreesHead;
  static inline std::int32_t _NUM_CACHED_QUAD_TREES = 0;

  // The working state of one test, kept by its root and shared by the root's
  // children.
  struct TestState {
    std::int32_t _min = 0;
    std::int32_t _list = A_LIST;
    GxObject* _object = nullptr;
    double _objectLeftEdge = 0;
    double _objectTopEdge = 0;
    double _objectRightEdge = 0;
    double _objectBottomEdge = 0;
    bool _useBothLists = false;
    ProcessCallback _processingCallback;
    NotifyCallback _notifyCallback;
    GxList* _iterator = nullptr;
    double _objectHullX = 0;
    double _objectHullY = 0;
    double _objectHullWidth = 0;
    double _objectHullHeight = 0;
  };

  // A live tree over the area: the top of the free list, or a new one. A
  // tree without a parent is the root of a new test.
  static Ref<GxQuadTree> recycle(double x, double y, double width, double height,
                                 GxQuadTree* parent = nullptr);
  // Drops every tree of the free list.
  static void clearCache();
  // One whole test over the area with the given depth setting: load the
  // first object or group (and the second, if any), execute, and hand the
  // root back to the free list, even when a callback throws. True when a
  // pair counted.
  static bool test(const util::GxRect& area, std::int32_t depth, GxBasic* objectOrGroup1,
                   GxBasic* objectOrGroup2, const NotifyCallback& notifyCallback,
                   const ProcessCallback& processCallback);

  void construct(double x = 0, double y = 0, double width = 0, double height = 0,
                 GxQuadTree* parent = nullptr);
  // Makes the tree live over the area; a child starts with copies of its
  // parent's lists and shares the parent's test.
  void reset(double x, double y, double width, double height, GxQuadTree* parent = nullptr);
  // Inserts the first object or group into list A and the second, if any,
  // into list B, and keeps the callbacks. Throws gx::Error for a member that
  // is neither a group nor a GxObject.
  void load(GxBasic* objectOrGroup1, GxBasic* objectOrGroup2 = nullptr,
            const NotifyCallback& notifyCallback = nullptr,
            const ProcessCallback& processCallback = nullptr);
  // Inserts an object, or every existing member of a group (nested groups
  // depth first), into list A_LIST or B_LIST. Objects that do not exist or
  // allow no collisions are left out.
  void add(GxBasic* objectOrGroup, std::int32_t list);
  // How many objects add would walk for an object or group (those that
  // exist; null counts none).
  static std::int64_t countMembers(GxBasic* objectOrGroup);
  // The least divisions for a test of these objects or groups whose smallest
  // cells hold about OBJECTS_PER_CELL of them: every pair within a cell is
  // tested, so at a fixed depth the work per object grows with the count. Of
  // two sides the smaller weighs most (a crowd against one object tests
  // few pairs, however many cells it fills).
  static std::int32_t divisionsFor(GxBasic* objectOrGroup1, GxBasic* objectOrGroup2);
  static constexpr std::int32_t OBJECTS_PER_CELL = 16;
  void addObject();
  void addToList();
  // Runs every pair test of this tree and its children; true when at least
  // one pair counted.
  bool execute();
  bool overlapNode();
  // Sends the tree, its lists and its children back to the free lists. Once
  // per live tree.
  void destroy() override;
  // Trees live on their own free list, never in the rectangle pool.
  void put() override {}

  static void registerClass();

  bool exists = false;
  bool _canSubdivide = false;
  Ref<GxList> _headA;
  Ref<GxList> _tailA;
  Ref<GxList> _headB;
  Ref<GxList> _tailB;
  Ref<GxQuadTree> _northWestTree;
  Ref<GxQuadTree> _northEastTree;
  Ref<GxQuadTree> _southEastTree;
  Ref<GxQuadTree> _southWestTree;
  double _leftEdge = 0;
  double _rightEdge = 0;
  double _topEdge = 0;
  double _bottomEdge = 0;
  double _halfWidth = 0;
  double _halfHeight = 0;
  double _midpointX = 0;
  double _midpointY = 0;
  Ref<GxQuadTree> next;

  // The test this tree works for: its own when it is a root, else the root's.
  TestState* _test = nullptr;
  TestState _ownTest;

 private:
  void addMember(GxBasic* member);
  // Goes on at a quadrant, making its tree first when needed.
  void addObjectAt(Ref<GxQuadTree>& child, double x, double y);
};

}  // namespace gx::system
