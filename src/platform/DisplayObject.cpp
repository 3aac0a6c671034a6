/*
 * Places, draws and hit-tests one node of the display list and tells its subtree about stage
 * changes. Drawing runs down the tree: render folds the node's matrix, clip and colour multipliers
 * into a copy of the parent's state, then hands it to renderContent and renderChildren, so
 * children land on top. Pointer queries go the other way, inverting the chain of matrices up to
 * the root.
 */
#include "platform/DisplayObject.h"

#include <cmath>
#include <numbers>

#include "platform/DisplayObjectContainer.h"
#include "platform/Stage.h"

namespace platform {

DisplayObject::~DisplayObject() = default;

Matrix DisplayObject::localMatrix() const {
  // The order matters: with x 10, scaleX 2 and a scrollRect at x 5, content at 8 scrolls to 3,
  // scales to 6 and lands at 16.
  Matrix m;
  if (scrollRect) m.translate(-scrollRect->x, -scrollRect->y);
  m.scale(scaleX, scaleY);
  if (rotation != 0) m.rotate(rotation * std::numbers::pi / 180.0);
  m.translate(x, y);
  return m;
}

Matrix DisplayObject::concatenatedMatrix() const {
  Matrix m = localMatrix();
  for (const DisplayObject* p = parent_; p; p = p->parent_) m.concat(p->localMatrix());
  return m;
}

Point DisplayObject::localToGlobal(const Point& p) const {
  return concatenatedMatrix().transformPoint(p);
}

Point DisplayObject::globalToLocal(const Point& p) const {
  Matrix m = concatenatedMatrix();
  m.invert();
  return m.transformPoint(p);
}

double DisplayObject::mouseX() const {
  const Stage* s = stage_ ? stage_ : Stage::current();
  return s ? globalToLocal(Point(s->pointerX(), s->pointerY())).x : 0;
}

double DisplayObject::mouseY() const {
  const Stage* s = stage_ ? stage_ : Stage::current();
  return s ? globalToLocal(Point(s->pointerX(), s->pointerY())).y : 0;
}

void DisplayObject::render(RenderTarget& renderer, const RenderState& parentState) {
  if (!visible) return;
  RenderState state = parentState;
  Matrix local = localMatrix();
  if (scrollRect) {
    // The clip is the window-pixel box around the scroll rectangle's corners.
    Matrix toWindow;
    // Unlike localMatrix, this leaves out the scroll: the visible area stays at (0, 0) to (w, h)
    // however far the content moves beneath it.
    toWindow.scale(scaleX, scaleY);
    if (rotation != 0) toWindow.rotate(rotation * std::numbers::pi / 180.0);
    toWindow.translate(x, y);
    toWindow.concat(parentState.matrix);
    double w = scrollRect->width, h = scrollRect->height;
    Point c[4] = {toWindow.transformPoint({0, 0}), toWindow.transformPoint({w, 0}),
                  toWindow.transformPoint({0, h}), toWindow.transformPoint({w, h})};
    double l = c[0].x, r = c[0].x, t = c[0].y, b = c[0].y;
    for (const auto& p : c) {
      l = std::min(l, p.x);
      r = std::max(r, p.x);
      t = std::min(t, p.y);
      b = std::max(b, p.y);
    }
    int cl = static_cast<int>(std::lround(l)), ct = static_cast<int>(std::lround(t));
    int cr = static_cast<int>(std::lround(r)), cb = static_cast<int>(std::lround(b));
    // A clip can only shrink on the way down: a parent's 0..100 and a child's 50..150 leave
    // 50..100, and an empty overlap skips the whole subtree.
    if (state.clipped) {
      cl = std::max(cl, state.clipX);
      ct = std::max(ct, state.clipY);
      cr = std::min(cr, state.clipX + state.clipW);
      cb = std::min(cb, state.clipY + state.clipH);
    }
    if (cr <= cl || cb <= ct) return;
    state.clipped = true;
    state.clipX = cl;
    state.clipY = ct;
    state.clipW = cr - cl;
    state.clipH = cb - ct;
  }
  local.concat(parentState.matrix);
  state.matrix = local;
  const ColorTransform& ct = transform.colorTransform;
  state.alpha *= alpha * ct.alphaMultiplier;
  state.red *= ct.redMultiplier;
  state.green *= ct.greenMultiplier;
  state.blue *= ct.blueMultiplier;
  if (state.alpha <= 0) return;
  renderContent(renderer, state);
  renderChildren(renderer, state);
}

void DisplayObject::renderAsRoot(RenderTarget& renderer, const RenderState& state) {
  renderContent(renderer, state);
  renderChildren(renderer, state);
}

DisplayObject* DisplayObject::hitTestTarget(double stageX, double stageY) {
  if (!visible) return nullptr;
  Point p = globalToLocal(Point(stageX, stageY));
  if (scrollRect) {
    // p is in content coordinates, scroll included, so a rectangle at x 50 of width 100 accepts
    // p.x from 50 up to but not including 150.
    double sx = p.x - scrollRect->x, sy = p.y - scrollRect->y;
    if (sx < 0 || sy < 0 || sx >= scrollRect->width || sy >= scrollRect->height) return nullptr;
  }
  return hitTestContent(p.x, p.y) ? this : nullptr;
}

void DisplayObject::collectSubtree(std::vector<DisplayObject*>& out) {
  out.push_back(this);
}

void DisplayObject::setStage(Stage* stage) {
  if (stage == stage_) return;
  std::vector<DisplayObject*> nodes;
  collectSubtree(nodes);
  // Listeners may remove nodes while the loops run; these references keep the pointers in nodes
  // valid until the end.
  std::vector<gx::Ref<DisplayObject>> keep(nodes.begin(), nodes.end());
  Stage* old = stage_;
  if (old) {
    for (auto* n : nodes) {
      if (n->stage_ != old) continue;
      Event e(Event::REMOVED_FROM_STAGE);
      n->dispatchEvent(e);
    }
  }
  // REMOVED_FROM_STAGE listeners run before this and still see the old stage; by the first
  // ADDED_TO_STAGE the whole subtree has the new one.
  for (auto* n : nodes) n->stage_ = stage;
  if (stage) {
    // A listener may have moved a later node elsewhere; only those still on
    // this stage hear of it.
    for (auto* n : nodes) {
      if (n->stage_ != stage) continue;
      Event e(Event::ADDED_TO_STAGE);
      n->dispatchEvent(e);
    }
  }
}

}  // namespace platform
