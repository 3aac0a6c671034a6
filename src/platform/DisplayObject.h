#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/ColorTransform.h"
#include "platform/EventDispatcher.h"
#include "platform/Matrix.h"
#include "platform/Point.h"
#include "platform/Rectangle.h"
#include "platform/RenderState.h"

namespace platform {

class DisplayObjectContainer;
class RenderTarget;
class Stage;

// A node of the display list. Its content is drawn in its parent's
// coordinates after scaling, then rotating (degrees, clockwise), then moving
// to (x, y). The parent link is borrowed; the parent owns its children.
class DisplayObject : public EventDispatcher {
  GX_CLASS(DisplayObject, EventDispatcher)
 public:
  struct Transform {
    ColorTransform colorTransform;
  };

  ~DisplayObject() override;

  DisplayObjectContainer* parent() const { return parent_; }
  // Null until the object is in the stage's display list.
  Stage* stage() const { return stage_; }

  // The pointer in this object's coordinates.
  double mouseX() const;
  double mouseY() const;

  // Transform from this object's content to its parent's coordinates
  // (including the scroll of scrollRect), and to window pixels.
  Matrix localMatrix() const;
  Matrix concatenatedMatrix() const;
  Point localToGlobal(const Point& p) const;
  Point globalToLocal(const Point& p) const;

  // Whether a point of this object's own content (not its children) is drawn.
  virtual bool hitTestContent(double localX, double localY) const { return false; }

  // Draws this object and its children; called by the stage.
  void render(RenderTarget& renderer, const RenderState& parentState);
  // Draws its content and children as if state were its own: its own
  // position, scale, rotation, scroll rectangle, alpha, colour transform
  // and visibility play no part (its children's do). Drawing into a bitmap
  // goes this way.
  void renderAsRoot(RenderTarget& renderer, const RenderState& state);
  // The deepest visible object under a window point, or null.
  virtual DisplayObject* hitTestTarget(double stageX, double stageY);

  double x = 0;
  double y = 0;
  double scaleX = 1;
  double scaleY = 1;
  double rotation = 0;
  // Multiplies the opacity of everything drawn by this object and its children.
  double alpha = 1;
  bool visible = true;
  // Only objects with mouseEnabled become the target of pointer events.
  bool mouseEnabled = true;
  std::string name;
  // When set, the content is scrolled by (-x, -y) and clipped to width × height.
  std::optional<Rectangle> scrollRect;
  // Its multipliers tint the object and its children when drawn.
  Transform transform;

 protected:
  friend class DisplayObjectContainer;
  virtual void renderContent(RenderTarget& renderer, const RenderState& state) {}
  virtual void renderChildren(RenderTarget& renderer, const RenderState& state) {}
  // This object, then its descendants in display order.
  virtual void collectSubtree(std::vector<DisplayObject*>& out);
  // Moves this subtree onto or off the stage and fires the stage events.
  void setStage(Stage* stage);

  DisplayObjectContainer* parent_ = nullptr;
  Stage* stage_ = nullptr;
};

}  // namespace platform
