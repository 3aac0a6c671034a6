/*
 * Keeps an ordered list of children, held by reference, and keeps their borrowed parent links and
 * stage in step with it. Adding and removing change the list and the parent link first and call
 * setStage last, so stage listeners run on a finished tree. List order is display order: drawing
 * runs forwards and hit testing backwards, so the topmost child is tried first.
 */
#include "platform/DisplayObjectContainer.h"

#include <algorithm>
#include <string>

#include "runtime/Error.h"
#include "runtime/Num.h"

namespace platform {

DisplayObjectContainer::~DisplayObjectContainer() {
  // A child held elsewhere outlives the container, so its parent link must not be left pointing
  // here. No stage event fires on this path.
  for (auto& c : children_) {
    c->parent_ = nullptr;
    c->stage_ = nullptr;
  }
}

DisplayObject* DisplayObjectContainer::addChild(const gx::Ref<DisplayObject>& child) {
  if (!child) throw gx::Error("addChild: the child is null");
  int top = numChildren();
  // A child already here leaves its slot before being put back: with three children the top index
  // is then 2, not 3.
  if (child->parent_ == this) --top;
  return addChildAt(child, top);
}

DisplayObject* DisplayObjectContainer::addChildAt(const gx::Ref<DisplayObject>& child, int index) {
  if (!child) throw gx::Error("addChildAt: the child is null");
  if (index < 0 || index > numChildren())
    throw gx::Error("addChildAt: index " + gx::formatInt(index) + " is out of range");
  auto* asContainer = dynamic_cast<DisplayObjectContainer*>(child.get());
  // contains follows parent links upwards from this container; a cycle would make such walks, and
  // drawing, endless.
  if (child.get() == this || (asContainer && asContainer->contains(this)))
    throw gx::Error("addChild: an object cannot be added inside itself");
  gx::Ref<DisplayObject> keep = child;
  if (child->parent_ == this) {
    int from = getChildIndex(child.get());
    children_.erase(children_.begin() + from);
    // index counts places after the removal: in A, B, C, moving A to 2 first leaves B, C and then
    // gives B, C, A.
    index = std::min(index, numChildren());
    children_.insert(children_.begin() + index, keep);
    return child.get();
  }
  if (child->parent_) {
    DisplayObjectContainer* old = child->parent_;
    old->children_.erase(old->children_.begin() + old->getChildIndex(child.get()));
    child->parent_ = nullptr;
  }
  children_.insert(children_.begin() + std::min(index, numChildren()), keep);
  child->parent_ = this;
  // A move between parents on the same stage fires no stage events, as setStage returns early when
  // the stage is unchanged.
  child->setStage(stage_);
  return child.get();
}

gx::Ref<DisplayObject> DisplayObjectContainer::removeChild(DisplayObject* child) {
  if (!child || child->parent_ != this)
    throw gx::Error("removeChild: the object is not a child of this container");
  gx::Ref<DisplayObject> keep(child);
  detach(getChildIndex(child));
  return keep;
}

gx::Ref<DisplayObject> DisplayObjectContainer::removeChildAt(int index) {
  if (index < 0 || index >= numChildren())
    throw gx::Error("removeChildAt: index " + gx::formatInt(index) + " is out of range");
  gx::Ref<DisplayObject> keep = children_[index];
  detach(index);
  return keep;
}

void DisplayObjectContainer::detach(int index) {
  // removeChildren holds no reference of its own, so this one keeps the child alive through its
  // REMOVED_FROM_STAGE listeners.
  gx::Ref<DisplayObject> c = children_[index];
  children_.erase(children_.begin() + index);
  c->parent_ = nullptr;
  c->setStage(nullptr);
}

void DisplayObjectContainer::removeChildren() {
  while (!children_.empty()) detach(numChildren() - 1);
}

DisplayObject* DisplayObjectContainer::getChildAt(int index) const {
  if (index < 0 || index >= numChildren())
    throw gx::Error("getChildAt: index " + gx::formatInt(index) + " is out of range");
  return children_[index].get();
}

int DisplayObjectContainer::getChildIndex(const DisplayObject* child) const {
  for (size_t i = 0; i < children_.size(); ++i)
    if (children_[i].get() == child) return static_cast<int>(i);
  throw gx::Error("getChildIndex: the object is not a child of this container");
}

void DisplayObjectContainer::setChildIndex(DisplayObject* child, int index) {
  if (!child || child->parent_ != this)
    throw gx::Error("setChildIndex: the object is not a child of this container");
  if (index < 0 || index >= numChildren())
    throw gx::Error("setChildIndex: index " + gx::formatInt(index) + " is out of range");
  addChildAt(gx::Ref<DisplayObject>(child), index);
}

bool DisplayObjectContainer::contains(const DisplayObject* object) const {
  for (const DisplayObject* o = object; o; o = o->parent_)
    if (o == this) return true;
  return false;
}

DisplayObject* DisplayObjectContainer::hitTestTarget(double stageX, double stageY) {
  if (!visible) return nullptr;
  if (scrollRect) {
    Point p = globalToLocal(Point(stageX, stageY));
    double sx = p.x - scrollRect->x, sy = p.y - scrollRect->y;
    if (sx < 0 || sy < 0 || sx >= scrollRect->width || sy >= scrollRect->height) return nullptr;
  }
  for (int i = numChildren() - 1; i >= 0; --i) {
    // With mouseChildren off, a hit on a child, however deep, counts as one on this container.
    if (DisplayObject* hit = children_[i]->hitTestTarget(stageX, stageY))
      return mouseChildren ? hit : this;
  }
  return DisplayObject::hitTestTarget(stageX, stageY);
}

void DisplayObjectContainer::renderChildren(RenderTarget& renderer, const RenderState& state) {
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->render(renderer, state);
}

void DisplayObjectContainer::collectSubtree(std::vector<DisplayObject*>& out) {
  out.push_back(this);
  // Parents come before their descendants, which is also the order in which setStage fires its
  // events.
  for (auto& c : children_) c->collectSubtree(out);
}

}  // namespace platform
