/*
 * Sorts objects into a tree of rectangles, then tests pairs inside each node's lists. test drives
 * it all: it takes a root from the free list, load pushes each object down to the nodes it
 * touches, execute walks the nodes from the root down, and destroy returns everything. The object
 * being inserted or tested, its edges and the callbacks travel in the root's TestState, which the
 * children reach through a raw pointer, so the root must outlive them. An object in a node's list
 * is also in the lists of all nodes below it, which lets each node be tested on its own.
 */
#include "gx/system/GxQuadTree.h"

#include <algorithm>
#include <cmath>

#include "gx/GxObject.h"
#include "gx/group/GxGroup.h"
#include "gx/system/EngineStart.h"
#include "gx/util/GxDestroyUtil.h"
#include "runtime/Class.h"
#include "runtime/ClassBuilder.h"
#include "runtime/Error.h"
#include "runtime/Make.h"
#include "runtime/Num.h"
#include "runtime/Ref.h"

namespace gx::system {

namespace {

// A list starts as one node without an object, so the first object fills that node and only later
// ones take a new node. The tail is a reference, so the caller's own tail moves along.
void append(Ref<GxList>& tail, GxObject* object) {
  if (tail->object) {
    Ref<GxList> node = GxList::recycle();
    tail->next = node;
    tail = std::move(node);
  }
  tail->object = Ref<GxObject>(object);
}

void copyList(const Ref<GxList>& from, Ref<GxList>& toTail) {
  // Only the first node of an empty list lacks an object, so looking at the head is enough.
  if (!from->object) return;
  for (GxList* node = from.get(); node; node = node->next.get()) append(toTail, node->object.get());
}

// The area an object covers over this frame's motion: its start and end
// positions and everything between.
struct Hull {
  // An object 8 wide that moved from x = 10 to x = 25 gets x = 10 and width 15 + 8 = 23, so the
  // hull spans 10 to 33.
  explicit Hull(const GxObject& o)
      : x(std::min(o.x, o.last->x)),
        y(std::min(o.y, o.last->y)),
        width(std::abs(o.x - o.last->x) + o.get_width()),
        height(std::abs(o.y - o.last->y) + o.get_height()) {}

  double x, y, width, height;
};

// What add walks: every existing member of a group (nested groups depth
// first, in member order), or the object itself when it is not a group.
template <class Visit>
void eachMember(GxBasic* objectOrGroup, Visit&& visit) {
  group::AnyGroup* group = group::GxGroup::resolveGroup(objectOrGroup);
  if (!group) {
    // The object itself is passed on even when it does not exist, so visitors check that
    // themselves.
    visit(objectOrGroup);
    return;
  }
  for (std::int32_t i = 0; i < group->memberCount(); ++i) {
    GxBasic* member = group->memberAt(i);
    if (!member || !member->exists) continue;
    // Only these two kinds resolve to a group; the test spares a call per
    // object.
    const bool groupKind = member->collisionType == GxBasic::COLLISION_GROUP ||
                           member->collisionType == GxBasic::COLLISION_SPRITEGROUP;
    if (groupKind && group::GxGroup::resolveGroup(member))
      eachMember(member, visit);
    else
      visit(member);
  }
}

}  // namespace

Ref<GxQuadTree> GxQuadTree::recycle(double x, double y, double width, double height,
                                    GxQuadTree* parent) {
  if (!_cachedTreesHead) return make<GxQuadTree>(x, y, width, height, parent);
  Ref<GxQuadTree> tree = std::move(_cachedTreesHead);
  // The rest of the free list moves up to the head before the tree is reused, since next only
  // links trees that are free.
  _cachedTreesHead = std::move(tree->next);
  --_NUM_CACHED_QUAD_TREES;
  tree->reset(x, y, width, height, parent);
  return tree;
}

void GxQuadTree::clearCache() {
  while (_cachedTreesHead) {
    // Trees are unlinked one at a time, so dropping a long free list does not recurse through
    // next.
    Ref<GxQuadTree> tree = std::move(_cachedTreesHead);
    _cachedTreesHead = std::move(tree->next);
  }
  _NUM_CACHED_QUAD_TREES = 0;
}

void GxQuadTree::construct(double x, double y, double width, double height, GxQuadTree* parent) {
  set(x, y, width, height);
  reset(x, y, width, height, parent);
}

void GxQuadTree::reset(double x, double y, double width, double height, GxQuadTree* parent) {
  set(x, y, width, height);
  exists = true;
  // Head and tail start as the same empty node; the tail moves on as objects are appended.
  _headA = _tailA = GxList::recycle();
  _headB = _tailB = GxList::recycle();
  if (parent) {
    // The parent's lists hold objects that cover the parent whole, so they cover this child too.
    // Copying them here makes up for what addToList could not hand to a child that did not exist
    // yet.
    _test = parent->_test;
    copyList(parent->_headA, _tailA);
    copyList(parent->_headB, _tailB);
  } else {
    _test = &_ownTest;
    // A 640 x 480 root with divisions 6 gives 1120 / 12 = 93.3, floored to 93. Halving goes
    // through 320 x 240 and 160 x 120 and stops at 80 x 60, where neither side exceeds 93.
    // Children read this stored value, so a later change of divisions does not affect a tree
    // already begun.
    _test->_min = toInt(std::floor((width + height) / (2.0 * divisions)));
  }
  _canSubdivide = width > _test->_min || height > _test->_min;
  _northWestTree = nullptr;
  _northEastTree = nullptr;
  _southEastTree = nullptr;
  _southWestTree = nullptr;
  _leftEdge = x;
  _rightEdge = x + width;
  _halfWidth = width * 0.5;
  _midpointX = x + _halfWidth;
  _topEdge = y;
  _bottomEdge = y + height;
  _halfHeight = height * 0.5;
  _midpointY = y + _halfHeight;
}

void GxQuadTree::load(GxBasic* objectOrGroup1, GxBasic* objectOrGroup2,
                      const NotifyCallback& notifyCallback,
                      const ProcessCallback& processCallback) {
  add(objectOrGroup1, A_LIST);
  if (objectOrGroup2) {
    add(objectOrGroup2, B_LIST);
    _test->_useBothLists = true;
  } else {
    _test->_useBothLists = false;
  }
  // The callbacks are copied into the test state, so the arguments need not outlive this call.
  _test->_notifyCallback = notifyCallback;
  _test->_processingCallback = processCallback;
}

void GxQuadTree::add(GxBasic* objectOrGroup, std::int32_t list) {
  // addToList reads this to choose the list, so it must be set before the walk.
  _test->_list = list;
  eachMember(objectOrGroup, [this](GxBasic* member) { addMember(member); });
}

std::int64_t GxQuadTree::countMembers(GxBasic* objectOrGroup) {
  std::int64_t count = 0;
  // Objects that allow no collisions are counted too, although addMember leaves them out, so the
  // count can exceed what gets inserted.
  if (objectOrGroup)
    eachMember(objectOrGroup, [&count](GxBasic* member) { count += member->exists ? 1 : 0; });
  return count;
}

std::int32_t GxQuadTree::divisionsFor(GxBasic* objectOrGroup1, GxBasic* objectOrGroup2) {
  const double first = static_cast<double>(countMembers(objectOrGroup1));
  double crowd = first;
  if (objectOrGroup2) {
    // Pairs across the two sides per object of either.
    const double second = static_cast<double>(countMembers(objectOrGroup2));
    // This is the harmonic mean: 1000 against 1 gives just under 2, while 100 against 300 gives
    // 150. The test for a positive sum avoids dividing zero by zero when both sides are empty.
    crowd = first + second > 0 ? 2 * first * second / (first + second) : 0;
  }
  // Finds the least d with 16 * d * d at or above the crowd: 1000 objects give 8, since 7 reaches
  // only 784 and 8 reaches 1024. Starting at 1 keeps the divisor in reset above zero.
  std::int32_t d = 1;
  while (static_cast<double>(d) * d * OBJECTS_PER_CELL < crowd) ++d;
  return d;
}

void GxQuadTree::addMember(GxBasic* member) {
  // The cast comes before the existence test, so a member of the wrong kind throws even when it
  // does not exist.
  auto* object = dynamic_cast<GxObject*>(member);
  if (!object) {
    const Class* cls = member->getClass();
    throw Error("Invalid cast: a " + (cls ? cls->name() : std::string("unregistered class")) +
                " is neither a group nor a gx.GxObject and cannot be collided");
  }
  TestState& t = *_test;
  t._object = object;
  if (!object->exists || object->allowCollisions == 0) return;
  // Insertion uses the current position only; the motion over the frame comes in later, in the
  // hulls of overlapNode. The edges are stored once and read again at every level of the descent.
  t._objectLeftEdge = object->x;
  t._objectTopEdge = object->y;
  t._objectRightEdge = object->x + object->get_width();
  t._objectBottomEdge = object->y + object->get_height();
  addObject();
}

void GxQuadTree::addObjectAt(Ref<GxQuadTree>& child, double x, double y) {
  // A new child copies this node's lists as it is made, before the current object goes down into
  // it.
  if (!child) child = recycle(x, y, _halfWidth, _halfHeight, this);
  child->addObject();
}

void GxQuadTree::addObject() {
  const TestState& t = *_test;
  const double oL = t._objectLeftEdge;
  const double oT = t._objectTopEdge;
  const double oR = t._objectRightEdge;
  const double oB = t._objectBottomEdge;
  if (!_canSubdivide) {
    addToList();
    return;
  }
  // An object covering the whole node is kept here instead of being split further; addToList
  // passes it to the children that exist.
  if (_leftEdge >= oL && oR >= _rightEdge && _topEdge >= oT && oB >= _bottomEdge) {
    addToList();
    return;
  }
  // Wholly inside one quadrant: go on there.
  if (oL > _leftEdge && _midpointX > oR) {
    if (oT > _topEdge && _midpointY > oB) return addObjectAt(_northWestTree, _leftEdge, _topEdge);
    if (oT > _midpointY && _bottomEdge > oB)
      return addObjectAt(_southWestTree, _leftEdge, _midpointY);
  }
  if (oL > _midpointX && _rightEdge > oR) {
    if (oT > _topEdge && _midpointY > oB) return addObjectAt(_northEastTree, _midpointX, _topEdge);
    if (oT > _midpointY && _bottomEdge > oB)
      return addObjectAt(_southEastTree, _midpointX, _midpointY);
  }
  // Across a midline: into every quadrant it overlaps.
  if (oR > _leftEdge && _midpointX > oL && oB > _topEdge && _midpointY > oT)
    addObjectAt(_northWestTree, _leftEdge, _topEdge);
  // The four tests are independent, so one object can enter up to four quadrants. One wholly
  // outside the node passes none of them and lands in no list.
  if (oR > _midpointX && _rightEdge > oL && oB > _topEdge && _midpointY > oT)
    addObjectAt(_northEastTree, _midpointX, _topEdge);
  if (oR > _midpointX && _rightEdge > oL && oB > _midpointY && _bottomEdge > oT)
    addObjectAt(_southEastTree, _midpointX, _midpointY);
  if (oR > _leftEdge && _midpointX > oL && oB > _midpointY && _bottomEdge > oT)
    addObjectAt(_southWestTree, _leftEdge, _midpointY);
}

void GxQuadTree::addToList() {
  append(_test->_list == A_LIST ? _tailA : _tailB, _test->_object);
  if (!_canSubdivide) return;
  // Only children already made need the object now; those made later copy it in reset.
  for (GxQuadTree* child :
       {_northWestTree.get(), _northEastTree.get(), _southEastTree.get(), _southWestTree.get()})
    if (child) child->addToList();
}

bool GxQuadTree::test(const util::GxRect& area, std::int32_t depth, GxBasic* objectOrGroup1,
                      GxBasic* objectOrGroup2, const NotifyCallback& notifyCallback,
                      const ProcessCallback& processCallback) {
  // This must come before recycle, because the root works out its smallest cell size from
  // divisions in reset.
  divisions = depth;
  Ref<GxQuadTree> root = recycle(area.x, area.y, area.width, area.height);
  // Declared after root, so it is destructed first, while root still holds the tree, on return and
  // on a throw alike.
  struct Release {
    GxQuadTree* tree;
    ~Release() { tree->destroy(); }
  } release{root.get()};
  root->load(objectOrGroup1, objectOrGroup2, notifyCallback, processCallback);
  return root->execute();
}

bool GxQuadTree::execute() {
  TestState& t = *_test;
  bool processed = false;
  if (_headA->object) {
    for (GxList* node = _headA.get(); node; node = node->next.get()) {
      t._object = node->object.get();
      // With one list the partners start after the object, so a, b, c gives ab, ac and bc, each
      // once in this node. With two lists every A object starts at the head of list B.
      t._iterator = t._useBothLists ? _headB.get() : node->next.get();
      if (t._object && t._object->exists && t._object->allowCollisions > 0 && t._iterator &&
          t._iterator->object && overlapNode())
        processed = true;
    }
  }
  // Children run whatever this node found, because every pair needs its callbacks; the result only
  // gathers whether one counted.
  for (GxQuadTree* child :
       {_northWestTree.get(), _northEastTree.get(), _southEastTree.get(), _southWestTree.get()})
    if (child && child->execute()) processed = true;
  return processed;
}

bool GxQuadTree::overlapNode() {
  TestState& t = *_test;
  GxObject* object = t._object;
  // The hull is measured once per walk, so if a callback moves the object, the remaining partners
  // in this node are still compared with the old area. Each partner's hull is measured afresh.
  const Hull hull(*object);
  t._objectHullX = hull.x;
  t._objectHullY = hull.y;
  t._objectHullWidth = hull.width;
  t._objectHullHeight = hull.height;
  bool overlapProcessed = false;
  // A callback that destroyed the tested object has taken its points away;
  // its walk ends there.
  for (; t._iterator && object->last; t._iterator = t._iterator->next.get()) {
    GxObject* check = t._iterator->object.get();
    // The same object can be in both lists, so it must not be paired with itself. Existence is
    // checked again here because an earlier callback may have changed it.
    if (!check || check == object || !check->exists || check->allowCollisions <= 0) continue;
    const Hull other(*check);
    // Hulls that merely touch do not count: one ending at x = 33 and another starting there fail
    // the first comparison. The processing callback runs last, so it sees only overlapping pairs,
    // and without one every overlap counts.
    if (hull.x + hull.width > other.x && other.x + other.width > hull.x &&
        hull.y + hull.height > other.y && other.y + other.height > hull.y &&
        (!t._processingCallback || t._processingCallback(object, check))) {
      overlapProcessed = true;
      if (t._notifyCallback) t._notifyCallback(object, check);
    }
  }
  return overlapProcessed;
}

void GxQuadTree::destroy() {
  // A second destroy would put the tree on the free list twice.
  if (!exists) return;
  // Destroying the head frees the whole chain with its tail node, so by the time the tail's turn
  // comes that node is marked as not existing and GxList::destroy leaves it alone.
  _headA = util::GxDestroyUtil::destroy(_headA);
  _headB = util::GxDestroyUtil::destroy(_headB);
  _tailA = util::GxDestroyUtil::destroy(_tailA);
  _tailB = util::GxDestroyUtil::destroy(_tailB);
  _northWestTree = util::GxDestroyUtil::destroy(_northWestTree);
  _northEastTree = util::GxDestroyUtil::destroy(_northEastTree);
  _southWestTree = util::GxDestroyUtil::destroy(_southWestTree);
  _southEastTree = util::GxDestroyUtil::destroy(_southEastTree);
  // The callbacks can own captured values, so clearing them keeps a free tree from holding those
  // until its next use.
  if (_test) {
    _test->_object = nullptr;
    _test->_iterator = nullptr;
    _test->_processingCallback = nullptr;
    _test->_notifyCallback = nullptr;
    _test = nullptr;
  }
  exists = false;
  // next is free to link the free list, since a live tree does not use it. The old head must be
  // taken over before this tree becomes the new head.
  next = std::move(_cachedTreesHead);
  ++_NUM_CACHED_QUAD_TREES;
  _cachedTreesHead = Ref<GxQuadTree>(this);
  util::GxRect::destroy();
}

void GxQuadTree::registerClass() {
  // The class-wide state this class keeps, put back at start-up and game reset.
  system::EngineStart::addModuleReset(
      [] {
        clearCache();
        // Only start-up puts the depth setting back; a game reset just empties the free list.
        divisions = 6;
      },
      &clearCache);
  ClassBuilder<GxQuadTree>("gx.system.GxQuadTree")
      .extends<util::GxRect>()
      .field("exists", &GxQuadTree::exists)
      .field("_canSubdivide", &GxQuadTree::_canSubdivide)
      .field("_headA", &GxQuadTree::_headA)
      .field("_tailA", &GxQuadTree::_tailA)
      .field("_headB", &GxQuadTree::_headB)
      .field("_tailB", &GxQuadTree::_tailB)
      .field("_northWestTree", &GxQuadTree::_northWestTree)
      .field("_northEastTree", &GxQuadTree::_northEastTree)
      .field("_southEastTree", &GxQuadTree::_southEastTree)
      .field("_southWestTree", &GxQuadTree::_southWestTree)
      .field("_leftEdge", &GxQuadTree::_leftEdge)
      .field("_rightEdge", &GxQuadTree::_rightEdge)
      .field("_topEdge", &GxQuadTree::_topEdge)
      .field("_bottomEdge", &GxQuadTree::_bottomEdge)
      .field("_halfWidth", &GxQuadTree::_halfWidth)
      .field("_halfHeight", &GxQuadTree::_halfHeight)
      .field("_midpointX", &GxQuadTree::_midpointX)
      .field("_midpointY", &GxQuadTree::_midpointY)
      .field("next", &GxQuadTree::next)
      .method("reset", &GxQuadTree::reset)
      .method("execute", &GxQuadTree::execute)
      .method("destroy", &GxQuadTree::destroy);
}

}  // namespace gx::system
