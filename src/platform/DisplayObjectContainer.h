#pragma once

#include <vector>

#include "platform/DisplayObject.h"
#include "runtime/Ref.h"

namespace platform {

// A display object with children, drawn in order: later children above
// earlier ones. Misuse (a child that is not there, an index out of range, a
// cycle) throws gx::Error.
class DisplayObjectContainer : public DisplayObject {
  GX_CLASS(DisplayObjectContainer, DisplayObject)
 public:
  ~DisplayObjectContainer() override;

  // Adds on top; a child already here moves to the top. When this container
  // is on the stage, the child's subtree hears "addedToStage" before this
  // returns.
  DisplayObject* addChild(const gx::Ref<DisplayObject>& child);
  // Inserts at index (0 is the bottom, numChildren the top); a child already
  // here moves to that index.
  DisplayObject* addChildAt(const gx::Ref<DisplayObject>& child, int index);
  // The removed child is handed back owned: the container may have held the
  // only reference.
  gx::Ref<DisplayObject> removeChild(DisplayObject* child);
  gx::Ref<DisplayObject> removeChildAt(int index);
  void removeChildren();
  DisplayObject* getChildAt(int index) const;
  int getChildIndex(const DisplayObject* child) const;
  void setChildIndex(DisplayObject* child, int index);
  // Whether the object is this container or one of its descendants.
  bool contains(const DisplayObject* object) const;
  int numChildren() const { return static_cast<int>(children_.size()); }

  DisplayObject* hitTestTarget(double stageX, double stageY) override;
  // Whether children can become pointer-event targets (otherwise this
  // container is the target for hits on them).
  bool mouseChildren = true;

 protected:
  void renderChildren(RenderTarget& renderer, const RenderState& state) override;
  void collectSubtree(std::vector<DisplayObject*>& out) override;

 private:
  void detach(int index);
  std::vector<gx::Ref<DisplayObject>> children_;
};

}  // namespace platform
