/*
 * Moves an object from node to node by writing its velocity at each update. start stores the
 * object, nodes and mode; restart then picks the first index and direction and joins the manager.
 * update compares the distance to the current node with one step, lets advancePath move the index
 * when the node is reached, and aims the velocity. A finished path ends in cancel, which stops the
 * object and leaves the manager. onComplete can run in the middle of update and change or destroy
 * the path, so state is checked again after it.
 */
#include "gx/util/GxPath.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "gx/GxGTime.h"
#include "gx/plugin/PathManager.h"
#include "runtime/ClassBuilder.h"
#include "runtime/Ref.h"

namespace gx::util {

Ref<plugin::PathManager> GxPath::manager;
Ref<GxPoint> GxPath::_point;

namespace {

constexpr double PI = std::numbers::pi;

// Heading in degrees from (px, py) to (nx, ny): 0 up, clockwise, by a fast
// approximation of the arc tangent.
double fastHeading(double px, double py, double nx, double ny) {
  const double x = nx - px;
  const double y = ny - py;
  // Equal points would make the ratio below 0 / 0.
  if (x == 0 && y == 0) return 0;
  const double c1 = PI / 4;
  const double c2 = 3 * c1;
  const double ay = std::fabs(y);
  // The sign of x picks the formula, and y < 0 mirrors the result. From (0, 0) to (1, 0) the ratio
  // is 1, so a is 0 and the heading 90; to (0, -1) a becomes -90 degrees and the heading 0.
  double a = x >= 0 ? c1 - c1 * ((x - ay) / (x + ay)) : c2 - c1 * ((x + ay) / (ay - x));
  if (y < 0) a = -a;
  const double d = a * (180 / PI);
  // Keeps the heading within -180 to 180: straight left has d = 180, which gives -90.
  return d > 90 ? d - 270 : d + 90;
}

// A parabola with a second one as correction, valid for r from -pi to pi, so update wraps its
// angles first. For pi / 2, q is 2 - 1 = 1, the correction is 0 and the result 1.
double fastSin(double r) {
  const double q =
      r < 0 ? 1.27323954 * r + 0.405284735 * r * r : 1.27323954 * r - 0.405284735 * r * r;
  return 0.225 * (q * std::fabs(q) - q) + q;
}

}  // namespace

void GxPath::construct(GxObject* object, std::vector<Ref<GxPoint>> nodes, double speed,
                       std::int32_t mode, bool autoRotate) {
  if (object) start(object, std::move(nodes), speed, mode, autoRotate);
}

GxPath* GxPath::start(GxObject* object, std::vector<Ref<GxPoint>> nodes, double speed,
                      std::int32_t mode, bool autoRotate) {
  this->object = object;
  this->nodes = std::move(nodes);
  // Nodes that left the list are no longer the path's to give back.
  std::erase_if(owned_, [this](const Ref<GxPoint>& p) {
    return std::find(this->nodes.begin(), this->nodes.end(), p) == this->nodes.end();
  });
  // Direction comes from the mode, and the reach test in update needs a step that is not negative.
  this->speed = std::fabs(speed);
  _mode = mode;
  _autoRotate = autoRotate;
  return restart();
}

GxPath* GxPath::restart() {
  // The flag keeps a path that is restarted while running from being added twice.
  if (manager && !_inManager) {
    manager->add(this);
    _inManager = true;
  }
  finished = false;
  active = !nodes.empty();
  if (_mode & (BACKWARD | LOOP_BACKWARD)) {
    // An empty list gives -1 here, which update rejects as out of range.
    _nodeIndex = static_cast<std::int32_t>(nodes.size()) - 1;
    _inc = -1;
  } else {
    _nodeIndex = 0;
    _inc = 1;
  }
  if (object) object->set_immovable(true);
  return this;
}

GxPath* GxPath::reset() {
  autoCenter = true;
  return this;
}

// Snaps the object to the clamped node and then moves on by one: with five nodes going forward,
// setNode(2) leaves the object on node 2 heading for node 3. It can therefore end the path and run
// onComplete.
void GxPath::setNode(std::int32_t index) {
  const auto last = static_cast<std::int32_t>(nodes.size()) - 1;
  if (index < 0) index = 0;
  if (index > last) index = last;
  _nodeIndex = index;
  advancePath(true);
}

// The scratch point holds its value only until the next path reads a position, so callers read it
// afresh.
void GxPath::readPosition() {
  if (!_point) _point = GxPoint::get();
  double x = object->x;
  double y = object->y;
  if (autoCenter) {
    x += object->get_width() * 0.5;
    y += object->get_height() * 0.5;
  }
  _point->set(x, y);
}

void GxPath::update() {
  Ref<GxPath> keep(this);  // onComplete may drop the last other reference
  // A destroyed path (or one whose nodes were taken away) does nothing.
  if (!object || _nodeIndex < 0 || _nodeIndex >= static_cast<std::int32_t>(nodes.size())) return;
  // Keeps the object alive for the rest of the update even if onComplete makes the path let go of
  // it.
  Ref<GxObject> obj = object;
  readPosition();
  Ref<GxPoint> node = nodes[_nodeIndex];
  double dx = node->x - _point->x;
  double dy = node->y - _point->y;
  // The distance covered in this update. With speed 100 and elapsed 0.02 it is 2: a node 1.5 away
  // counts as reached, one exactly 2 away does not.
  const double step = speed * GxG::elapsed;
  bool reached;
  if (_mode & HORIZONTAL_ONLY)
    reached = std::fabs(dx) < step;
  else if (_mode & VERTICAL_ONLY)
    reached = std::fabs(dy) < step;
  else
    reached = std::sqrt(dx * dx + dy * dy) < step;
  if (reached) node = advancePath();
  if (speed == 0) return;
  // onComplete may have destroyed the path or emptied its nodes during advancePath.
  if (!node || !object) {
    if (finished) cancel();
    return;
  }
  // advancePath may have snapped the object to the node, so the earlier position is stale.
  readPosition();
  GxPoint* velocity = obj->velocity.get();
  const double px = _point->x;
  const double py = _point->y;
  if ((_mode & HORIZONTAL_ONLY) || py == node->y) {
    velocity->set_x(node->x > px ? speed : -speed);
    angle = velocity->x < 0 ? -90 : 90;
    // In horizontal-only mode the vertical velocity is left to other code.
    if (!(_mode & HORIZONTAL_ONLY)) velocity->set_y(0);
  } else if ((_mode & VERTICAL_ONLY) || px == node->x) {
    velocity->set_y(node->y > py ? speed : -speed);
    angle = velocity->y < 0 ? 0 : 180;
    if (!(_mode & VERTICAL_ONLY)) velocity->set_x(0);
  } else {
    velocity->set_x(node->x > px ? speed : -speed);
    velocity->set_y(node->y > py ? speed : -speed);
    angle = fastHeading(px, py, node->x, node->y);
    // The velocity is speed times (sin, -cos) of the heading, with the cosine taken as the sine a
    // quarter turn on. Heading 135 at speed 100 gives about (70.8, 70.8), down and to the right.
    double r = -(angle * PI / 180);
    while (r < -PI) r += PI * 2;
    while (r > PI) r -= PI * 2;
    double rc = r + PI / 2;
    if (rc > PI) rc -= PI * 2;
    velocity->set_x(-speed * fastSin(r));
    velocity->set_y(-speed * fastSin(rc));
  }
  if (_autoRotate) {
    obj->angularVelocity = 0;
    obj->angularAcceleration = 0;
    obj->set_angle(angle);
  }
  // Cancelling last replaces the velocity set above with zero.
  if (finished) cancel();
}

Ref<GxPoint> GxPath::advancePath(bool snap) {
  const auto n = static_cast<std::int32_t>(nodes.size());
  // With autoCenter the object's middle lands on the node: a width of 20 and a node at x 100 give
  // x = 90.
  if (snap && object && _nodeIndex >= 0 && _nodeIndex < n) {
    GxPoint* node = nodes[_nodeIndex].get();
    if (!(_mode & VERTICAL_ONLY))
      object->set_x(node->x - (autoCenter ? object->get_width() * 0.5 : 0));
    if (!(_mode & HORIZONTAL_ONLY))
      object->set_y(node->y - (autoCenter ? object->get_height() * 0.5 : 0));
  }
  _nodeIndex += _inc;
  bool ended = false;
  // The modes are bits tested in this order, so the first match wins; FORWARD is 0 and falls to
  // the last branch.
  if (_mode & BACKWARD) {
    if (_nodeIndex < 0) {
      _nodeIndex = 0;
      finished = ended = true;
    }
  } else if (_mode & LOOP_FORWARD) {
    if (_nodeIndex >= n) {
      _nodeIndex = 0;
      ended = true;
    }
  } else if (_mode & LOOP_BACKWARD) {
    if (_nodeIndex < 0) {
      _nodeIndex = std::max(n - 1, 0);
      ended = true;
    }
  } else if (_mode & YOYO) {
    if (_inc > 0 && _nodeIndex >= n) {
      // The end node was just visited, so the way back starts one before it: with three nodes,
      // index 3 becomes 1. A single node stays at 0.
      _nodeIndex = std::max(n - 2, 0);
      _inc = -_inc;
      ended = true;
    } else if (_inc < 0 && _nodeIndex < 0) {
      _nodeIndex = n <= 1 ? std::max(n - 1, 0) : 1;
      _inc = -_inc;
      ended = true;
    }
  } else if (_nodeIndex >= n) {
    _nodeIndex = n - 1;
    finished = ended = true;
  }
  // Looping and yoyo paths also come here, at each wrap or turn, without being finished.
  if (ended && onComplete) {
    Callback cb = onComplete;  // the callback may destroy the path
    cb(this);
  }
  // The size is read again because the callback may have changed the list.
  if (_nodeIndex < 0 || _nodeIndex >= static_cast<std::int32_t>(nodes.size())) return nullptr;
  return nodes[_nodeIndex];
}

// Nodes and object are kept, so restart can run the path again.
void GxPath::cancel() {
  finished = true;
  if (object) object->velocity->set(0, 0);
  if (manager && _inManager) {
    manager->remove(this);
    _inManager = false;
  }
}

void GxPath::destroy() {
  Ref<GxPath> keep(this);
  if (manager && _inManager) {
    manager->remove(this);
    _inManager = false;
  }
  active = false;
  // Points given by reference are not in owned_ and stay out of the pool.
  for (auto& node : nodes)
    if (std::find(owned_.begin(), owned_.end(), node) != owned_.end()) node->put();
  owned_.clear();
  nodes.clear();
  object = nullptr;
  onComplete = nullptr;
}

// The index must lie between 0 and the node count; the callers clamp it.
void GxPath::insertCopy(double x, double y, std::int32_t index) {
  Ref<GxPoint> p = GxPoint::get(x, y);
  owned_.push_back(p);
  nodes.insert(nodes.begin() + index, std::move(p));
}

// Ends the path's ownership, so destroy will not pool a node that was handed to the caller.
void GxPath::forget(GxPoint* node) {
  std::erase_if(owned_, [node](const Ref<GxPoint>& p) { return p.get() == node; });
}

GxPath* GxPath::add(double x, double y) {
  insertCopy(x, y, static_cast<std::int32_t>(nodes.size()));
  return this;
}

GxPath* GxPath::addAt(double x, double y, std::int32_t index) {
  if (index < 0) return this;
  insertCopy(x, y, std::min(index, static_cast<std::int32_t>(nodes.size())));
  return this;
}

GxPath* GxPath::addPoint(const Ref<GxPoint>& point, bool asReference) {
  return addPointAt(point, static_cast<std::int32_t>(nodes.size()), asReference);
}

GxPath* GxPath::addPointAt(const Ref<GxPoint>& point, std::int32_t index, bool asReference) {
  if (index < 0 || !point) return this;
  index = std::min(index, static_cast<std::int32_t>(nodes.size()));
  if (asReference)
    nodes.insert(nodes.begin() + index, point);
  else
    insertCopy(point->x, point->y, index);
  return this;
}

Ref<GxPoint> GxPath::remove(const Ref<GxPoint>& point) {
  auto it = std::find(nodes.begin(), nodes.end(), point);
  if (it == nodes.end()) return nullptr;
  Ref<GxPoint> removed = std::move(*it);
  nodes.erase(it);
  forget(removed.get());
  return removed;
}

Ref<GxPoint> GxPath::removeAt(std::int32_t index) {
  const auto n = static_cast<std::int32_t>(nodes.size());
  if (n == 0) return nullptr;
  if (index >= n) index = n - 1;
  // Negative indexes count from the end: with five nodes -1 is 4, and -9 stops at 0.
  if (index < 0) index = std::max(n + index, 0);
  Ref<GxPoint> removed = std::move(nodes[index]);
  nodes.erase(nodes.begin() + index);
  forget(removed.get());
  return removed;
}

Ref<GxPoint> GxPath::head() const {
  return nodes.empty() ? nullptr : nodes.front();
}

Ref<GxPoint> GxPath::tail() const {
  return nodes.empty() ? nullptr : nodes.back();
}

// The values in braces repeat the default arguments in the header, so a change to one needs the
// same change in the other.
void GxPath::registerClass() {
  ClassBuilder<GxPath>("gx.util.GxPath")
      .implements<interfaces::IGxDestroyable>()
      .constructor<GxObject*, std::vector<Ref<GxPoint>>, double, std::int32_t, bool>(
          {nullptr, nullptr, 100.0, FORWARD, false})
      .field("nodes", &GxPath::nodes)
      .field("object", &GxPath::object)
      .field("speed", &GxPath::speed)
      .field("angle", &GxPath::angle)
      .field("autoCenter", &GxPath::autoCenter)
      .field("active", &GxPath::active)
      .field("onComplete", &GxPath::onComplete)
      .field("finished", &GxPath::finished)
      .field("_nodeIndex", &GxPath::_nodeIndex)
      .field("_mode", &GxPath::_mode)
      .field("_inc", &GxPath::_inc)
      .field("_autoRotate", &GxPath::_autoRotate)
      .field("_inManager", &GxPath::_inManager)
      .method("start", &GxPath::start, {100.0, FORWARD, false})
      .method("restart", &GxPath::restart)
      .method("reset", &GxPath::reset)
      .method("setNode", &GxPath::setNode)
      .method("update", &GxPath::update)
      .method("advancePath", &GxPath::advancePath, {true})
      .method("cancel", &GxPath::cancel)
      .method("destroy", &GxPath::destroy)
      .method("add", &GxPath::add)
      .method("addAt", &GxPath::addAt)
      .method("addPoint", &GxPath::addPoint, {false})
      .method("addPointAt", &GxPath::addPointAt, {false})
      .method("remove", &GxPath::remove)
      .method("removeAt", &GxPath::removeAt, {0})
      .method("head", &GxPath::head)
      .method("tail", &GxPath::tail);
}

}  // namespace gx::util
