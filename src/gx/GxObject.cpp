/*
 * Gives a game object its motion, overlap tests and collision response. updateMotion turns
 * velocity into a new position, while last holds the earlier one; separation reads the difference
 * as this frame's motion. It pushes a pair apart one axis at a time, changes their velocities and
 * records the sides in touching. Overlap tests go through groups member by member, hand tilemaps
 * the test with the roles swapped, and compare boxes otherwise. Points come from a pool, and
 * _point is scratch space that the screen-space tests overwrite.
 */
#include "gx/GxObject.h"

#include <cmath>

#include "gx/GxCamera.h"
#include "gx/GxGTime.h"
#include "gx/GxGWorld.h"
#include "gx/group/GxGroup.h"
#include "gx/system/EngineStart.h"
#include "gx/util/GxDestroyUtil.h"
#include "gx/util/GxRect.h"
#include "gx/util/GxStringUtil.h"
#include "gx/util/GxVelocity.h"
#include "gx/util/LabelValuePair.h"
#include "runtime/ClassBuilder.h"
#include "runtime/Ref.h"

namespace gx {

using util::GxPoint;

// initVars has to come last: it copies x and y into last, so a new object starts with no motion.
// The setters run before any of the points exist and so cannot depend on them.
void GxObject::construct(double x, double y, double width, double height) {
  GxBasic::construct();
  set_x(x);
  set_y(y);
  set_width(width);
  set_height(height);
  initVars();
}

void GxObject::initVars() {
  collisionType = COLLISION_OBJECT;
  // In the order the frame reads them: a new object's points come from
  // the heap one after another, so the update's lie side by side.
  last = GxPoint::get(x, y);
  initMotionVars();
  // A factor of 1 on both axes moves the object fully with the camera's scroll; 0 would pin it to
  // the screen.
  scrollFactor = GxPoint::get(1, 1);
  _point = GxPoint::get();
}

void GxObject::initMotionVars() {
  velocity = GxPoint::get();
  acceleration = GxPoint::get();
  drag = GxPoint::get();
  maxVelocity = GxPoint::get(10000, 10000);
}

// Gives the points back to the pool. Motion, separation and the screen tests read them without a
// null check, so none of those may run on the object afterwards. The camera list is only let go,
// as other objects may share it.
void GxObject::destroy() {
  GxBasic::destroy();
  velocity = util::GxDestroyUtil::put(velocity);
  acceleration = util::GxDestroyUtil::put(acceleration);
  drag = util::GxDestroyUtil::put(drag);
  maxVelocity = util::GxDestroyUtil::put(maxVelocity);
  scrollFactor = util::GxDestroyUtil::put(scrollFactor);
  last = util::GxDestroyUtil::put(last);
  _point = util::GxDestroyUtil::put(_point);
  _cameras = nullptr;
}

namespace {

// One axis of the motion update: the mean of the old and new velocity, which
// moves the object, and the new velocity in next. An axis without
// acceleration or drag whose speed is under its limit keeps its velocity, so
// it skips the general form, which would work out a change of exactly 0; the
// + 0.0 turns a -0 into +0 as the general form does. An infinite or NaN speed
// never takes the short way (the general form makes NaN of it).
inline double halfStep(double v, double a, double d, double max, double elapsed, double& next) {
  if (a == 0 && d == 0 && std::abs(v) < max) {
    next = v + 0.0;
    return next;
  }
  // Half of the change is applied before the move and half after. If computeVelocity turns 100
  // into 105, delta is 2.5: the object moves at 102.5 and next becomes 105. With an elapsed time
  // of 0.1 it travels 10.25.
  const double delta = (util::GxVelocity::computeVelocity(v, a, d, max, elapsed) - v) * 0.5;
  const double half = v + delta;
  next = half + delta;
  return half;
}

}  // namespace

// Each velocity is worked out in full before it is written, once per axis:
// the same numbers as writing its two half steps, with half the calls. An
// angle that does not change is not written.
void GxObject::updateMotion() {
  using util::GxVelocity;
  const double elapsed = GxG::elapsed;
  // Most objects never turn: with no angular velocity or acceleration the
  // turn below would leave every value as it is.
  if (angularVelocity != 0 || angularAcceleration != 0) {
    // The same two half steps as in halfStep, written out: the angle turns at the mean velocity,
    // then the second half brings angularVelocity to its final value.
    const double delta = (GxVelocity::computeVelocity(angularVelocity, angularAcceleration,
                                                      angularDrag, maxAngular, elapsed) -
                          angularVelocity) *
                         0.5;
    angularVelocity += delta;
    const double turned = angularVelocity * elapsed + angle;
    if (turned != angle) set_angle(turned);
    angularVelocity += delta;
  }

  util::GxPoint& v = *velocity;
  double next;
  // The returned mean moves the object, while next is the speed that the following frame starts
  // from.
  const double halfX = halfStep(v.x, acceleration->x, drag->x, maxVelocity->x, elapsed, next);
  v.writeX(next);
  set_x(x + halfX * elapsed);

  const double halfY = halfStep(v.y, acceleration->y, drag->y, maxVelocity->y, elapsed, next);
  v.writeY(next);
  set_y(y + halfY * elapsed);
}

namespace {

// The group to test member by member for a group or a sprite group, else
// null.
group::AnyGroup* groupOf(GxBasic* b) {
  if (b->collisionType != GxBasic::COLLISION_GROUP &&
      b->collisionType != GxBasic::COLLISION_SPRITEGROUP)
    return nullptr;
  return group::GxGroup::resolveGroup(b);
}

// Both objects' current screen positions compared, strictly. The point for
// the other object's position is taken for the test and given back.
bool overlapsOnScreen(GxObject* self, GxObject* other, GxCamera* camera) {
  // A pooled point, not other's own _point, keeps the two positions apart even when both arguments
  // are the same object.
  Ref<GxPoint> s = other->getScreenXY(nullptr, camera);
  self->getScreenXY(self->_point, camera);
  const GxPoint& p = *self->_point;
  bool result = s->x + other->get_width() > p.x && p.x + self->get_width() > s->x &&
                s->y + other->get_height() > p.y && p.y + self->get_height() > s->y;
  // Given back only after the comparison, since the pool may hand the point out again.
  s->put();
  return result;
}

}  // namespace

// Chooses the test by collisionType. The box comparisons are strict, so boxes that only share an
// edge do not overlap: one at x 0 with width 10 misses one at x 10, because 10 > 10 is false.
// Something that is neither a group nor a GxObject gives false.
bool GxObject::overlaps(GxBasic* objectOrGroup, bool inScreenSpace, GxCamera* camera) {
  if (group::AnyGroup* group = groupOf(objectOrGroup)) {
    // Each member comes back through overlapsCallback, which ignores the position, so the zeros
    // passed here have no effect.
    return group::GxGroup::overlaps(
        [this](GxBasic* member, double mx, double my, bool flag, GxCamera* c) {
          return overlapsCallback(member, mx, my, flag, c);
        },
        group, 0, 0, inScreenSpace, camera);
  }
  if (objectOrGroup->collisionType == COLLISION_TILEMAP) {
    auto* tilemap = dynamic_cast<GxObject*>(objectOrGroup);
    // The roles are swapped because the tilemap is the one that knows its tiles.
    return tilemap && tilemap->overlaps(this, inScreenSpace, camera);
  }
  auto* other = dynamic_cast<GxObject*>(objectOrGroup);
  if (!other) return false;
  if (!inScreenSpace) {
    return other->x + other->get_width() > x && x + get_width() > other->x &&
           other->y + other->get_height() > y && y + get_height() > other->y;
  }
  if (!camera) camera = GxG::camera.get();
  return overlapsOnScreen(this, other, camera);
}

// In world space, tests this object's box as if it stood at px, py, without moving it. Groups pass
// that position on to each member through overlapsAtCallback.
bool GxObject::overlapsAt(double px, double py, GxBasic* objectOrGroup, bool inScreenSpace,
                          GxCamera* camera) {
  if (group::AnyGroup* group = groupOf(objectOrGroup)) {
    return group::GxGroup::overlaps(
        [this](GxBasic* member, double mx, double my, bool flag, GxCamera* c) {
          return overlapsAtCallback(member, mx, my, flag, c);
        },
        group, px, py, inScreenSpace, camera);
  }
  if (objectOrGroup->collisionType == COLLISION_TILEMAP) {
    auto* tilemap = dynamic_cast<GxObject*>(objectOrGroup);
    // Moves the tilemap the opposite way instead of moving this object. With x 10, px 30 and the
    // tilemap at 100, it is tested at 80: the distance of 70 is the same as from 30 to 100.
    return tilemap && tilemap->overlapsAt(tilemap->x - (px - x), tilemap->y - (py - y), this,
                                          inScreenSpace, camera);
  }
  auto* other = dynamic_cast<GxObject*>(objectOrGroup);
  if (!other) return false;
  if (!inScreenSpace) {
    return other->x + other->get_width() > px && px + get_width() > other->x &&
           other->y + other->get_height() > py && py + get_height() > other->y;
  }
  if (!camera) camera = GxG::camera.get();
  return overlapsOnScreen(this, other, camera);
}

bool GxObject::overlapsPoint(const Ref<GxPoint>& point, bool inScreenSpace, GxCamera* camera) {
  if (!inScreenSpace) {
    return point->x > x && x + get_width() > point->x && point->y > y &&
           y + get_height() > point->y;
  }
  if (!camera) camera = GxG::camera.get();
  // The point is a world position and takes the full scroll, while the object takes its own
  // scrollFactor. With scroll 100, a point at 150 lands on 50; an object at 60 with factor 0.5 and
  // width 50 covers 10 to 60 and is hit, though in world space it is not.
  double sx = point->x - (camera ? camera->scroll->x : 0);
  double sy = point->y - (camera ? camera->scroll->y : 0);
  getScreenXY(_point, camera);
  // The point may return to the pool here, so its coordinates were copied to sx and sy first.
  point->putWeak();
  return sx > _point->x && _point->x + get_width() > sx && sy > _point->y &&
         _point->y + get_height() > sy;
}

// Has the argument list that the group walk calls with. The two unnamed numbers are the position,
// which only overlapsAtCallback uses.
bool GxObject::overlapsCallback(GxBasic* objectOrGroup, double, double, bool inScreenSpace,
                                GxCamera* camera) {
  return overlaps(objectOrGroup, inScreenSpace, camera);
}

bool GxObject::overlapsAtCallback(GxBasic* objectOrGroup, double x, double y, bool inScreenSpace,
                                  GxCamera* camera) {
  return overlapsAt(x, y, objectOrGroup, inScreenSpace, camera);
}

// True as soon as part of the box lies inside the bounds; touching them from outside is not
// enough.
bool GxObject::inWorldBounds() {
  const util::GxRect& b = *GxG::worldBounds;
  return x + get_width() > b.x && b.x + b.width > x && y + get_height() > b.y && b.y + b.height > y;
}

// Fills the given point, or a pooled one when it is null, which the caller should then give back
// as overlapsOnScreen does.
Ref<GxPoint> GxObject::getScreenXY(Ref<GxPoint> point, GxCamera* camera) {
  if (!point) point = GxPoint::get();
  if (!camera) camera = GxG::camera.get();
  // Without any camera the view is taken as unscrolled.
  double scrollX = camera ? camera->scroll->x : 0;
  double scrollY = camera ? camera->scroll->y : 0;
  // At x 300 with factor 0.5 and scroll 100, the screen position is 250.
  point->set(x - scrollFactor->x * scrollX, y - scrollFactor->y * scrollY);
  return point;
}

// Gives the centre in world coordinates, without scroll. As with getScreenXY, a null point is
// replaced by a pooled one.
Ref<GxPoint> GxObject::getMidpoint(Ref<GxPoint> point) {
  if (!point) point = GxPoint::get();
  point->set(x + get_width() * 0.5, y + get_height() * 0.5);
  return point;
}

bool GxObject::isOnScreen(GxCamera* camera) {
  if (!camera) camera = GxG::camera.get();
  // Without a camera nothing counts as visible, although getScreenXY itself would still give a
  // position.
  if (!camera) return false;
  getScreenXY(_point, camera);
  return _point->x + get_width() > 0 && camera->width > _point->x && _point->y + get_height() > 0 &&
         camera->height > _point->y;
}

// direction may combine several sides; one of them being touched is enough.
bool GxObject::isTouching(std::int32_t direction) const {
  return (touching & direction) > 0;
}

// A combined direction counts as one: going from touching LEFT to touching RIGHT is not a new
// touch for LEFT | RIGHT.
bool GxObject::justTouched(std::int32_t direction) const {
  return (touching & direction) > 0 && (wasTouching & direction) <= 0;
}

// Health of exactly 0 kills, and negative damage heals. Health is not held at 0, so a further hit
// lowers it more and calls kill again.
void GxObject::hurt(double damage) {
  health -= damage;
  if (health <= 0) kill();
}

void GxObject::reset(double rx, double ry) {
  revive();
  touching = NONE;
  wasTouching = NONE;
  setPosition(rx, ry);
  // Set after the move, so that the jump is not taken for motion: going from 0 to 500 would
  // otherwise look like a motion of 500 and widen the sweep. Acceleration, drag, angle and health
  // keep their values.
  last->set(x, y);
  velocity->set(0, 0);
}

void GxObject::setPosition(double px, double py) {
  set_x(px);
  set_y(py);
}

void GxObject::setSize(double w, double h) {
  set_width(w);
  set_height(h);
}

// Leaves last alone, so a position written directly counts as motion in the next separation until
// last catches up.
double GxObject::set_x(double value) {
  return x = value;
}
double GxObject::set_y(double value) {
  return y = value;
}
double GxObject::set_width(double value) {
  return width = value;
}
double GxObject::set_height(double value) {
  return height = value;
}

namespace {

// One axis of an object as separation sees it: positions are written through
// set_x / set_y and sizes read through get_width / get_height. The axis is a
// template argument so that each pass is compiled for its own axis, without
// a test of the axis at every access (separation runs for every tile an
// object meets).
template <bool Vertical>
struct AxisView {
  static constexpr bool vertical = Vertical;

  double pos(const GxObject* o) const { return vertical ? o->y : o->x; }
  double lastPos(const GxObject* o) const { return vertical ? o->last->y : o->last->x; }
  double size(const GxObject* o) const { return vertical ? o->get_height() : o->get_width(); }
  double velocity(const GxObject* o) const { return vertical ? o->velocity->y : o->velocity->x; }
  void moveBy(GxObject* o, double delta) const {
    if constexpr (vertical)
      o->set_y(o->y + delta);
    else
      o->set_x(o->x + delta);
  }
  void setVelocity(GxObject* o, double v) const {
    if constexpr (vertical)
      o->velocity->set_y(v);
    else
      o->velocity->set_x(v);
  }
  // The start and end positions of this frame's motion on this axis and
  // everything between; across the axis the x pass uses the previous y, the y
  // pass the current x. Written field by field: this runs for every tile an
  // object meets.
  void sweep(util::GxRect* r, const GxObject* o, double motion) const {
    // The rectangle covers the whole path. Moving from 10 to 16 with size 8 gives start 10 and
    // length 14; moving back from 16 to 10 gives the same span, as pos is then already the low
    // end.
    const double start = pos(o) - (motion > 0 ? motion : 0);
    const double length = size(o) + (motion > 0 ? motion : -motion);
    if constexpr (vertical) {
      r->x = o->x;
      r->y = start;
      r->width = o->get_width();
      r->height = length;
    } else {
      r->x = start;
      r->y = o->last->y;
      r->width = length;
      r->height = o->get_height();
    }
  }
  // The side facing towards greater positions, and the one facing back.
  std::int32_t highSide() const { return vertical ? GxObject::DOWN : GxObject::RIGHT; }
  // Screen y grows downwards, so UP is the low side of its axis just as LEFT is.
  std::int32_t lowSide() const { return vertical ? GxObject::UP : GxObject::LEFT; }
};

// Separates a pair on one axis: rule out pairs that cannot have met, measure the overlap with its
// sign, record the touched sides, then correct positions and velocities. It returns true when
// something was moved or, for a tilemap, whatever the tile walk reports. self is the pass for the
// same axis, run again for the tiles.
template <bool Vertical>
bool separateAlong(GxObject* a, GxObject* b, bool (*self)(GxObject*, GxObject*)) {
  constexpr AxisView<Vertical> axis;
  if (a->immovable && b->immovable) return false;
  // Comes before the motion is measured, because the tiles have to be tested and not the map's
  // whole box. The flag is true only when the tilemap was the second argument.
  if (a->collisionType == GxBasic::COLLISION_TILEMAP)
    return a->overlapsWithCallback(b, self, false, nullptr);
  if (b->collisionType == GxBasic::COLLISION_TILEMAP)
    return b->overlapsWithCallback(a, self, true, nullptr);

  const double motionA = axis.pos(a) - axis.lastPos(a);
  const double motionB = axis.pos(b) - axis.lastPos(b);
  // With equal motion neither object came closer to the other on this axis, so there is nothing to
  // resolve.
  if (motionA == motionB) return false;
  const double absA = motionA > 0 ? motionA : -motionA;
  const double absB = motionB > 0 ? motionB : -motionB;
  // Shared by all pairs and both axes, so their contents hold only until the next separation.
  util::GxRect* first = GxObject::_firstSeparateGxRect.get();
  util::GxRect* second = GxObject::_secondSeparateGxRect.get();
  axis.sweep(first, a, motionA);
  axis.sweep(second, b, motionB);
  if (!(second->x + second->width > first->x && first->x + first->width > second->x &&
        second->y + second->height > first->y && first->y + first->height > second->y))
    return false;

  // Two objects that met during this frame cannot overlap by more than they moved together.
  // Motions of 6 and -2 allow 8 plus the bias; a deeper overlap is left alone instead of being
  // pushed out with a large jump.
  const double maxOverlap = absA + absB + GxObject::SEPARATE_BIAS;
  double overlap;
  if (motionA > motionB) {
    // A's far side meets B's near side.
    overlap = axis.pos(a) + axis.size(a) - axis.pos(b);
    // Both facing sides must allow collisions. A platform that allows only UP stops an object
    // falling onto it but lets one rise through it.
    if (overlap > maxOverlap || !(a->allowCollisions & axis.highSide()) ||
        !(b->allowCollisions & axis.lowSide()))
      return false;
    a->touching |= axis.highSide();
    b->touching |= axis.lowSide();
  } else if (motionA < motionB) {
    // Negative on purpose, so the moves below work for both directions. With a at 18 and b at 10
    // of size 12, the overlap is -4, and moving a by 4 puts it at 22, flush with b.
    overlap = axis.pos(a) - axis.size(b) - axis.pos(b);
    if (-overlap > maxOverlap || !(a->allowCollisions & axis.lowSide()) ||
        !(b->allowCollisions & axis.highSide()))
      return false;
    a->touching |= axis.lowSide();
    b->touching |= axis.highSide();
  } else {
    return false;  // a motion is not a number
  }
  // The swept paths met but the objects end edge to edge. The touched sides stay recorded, while
  // positions and velocities need no change.
  if (overlap == 0) return false;

  // Both are read before either is written, because each new velocity depends on the other
  // object's old one.
  const double velocityA = axis.velocity(a);
  const double velocityB = axis.velocity(b);
  if (!a->immovable && !b->immovable) {
    const double half = overlap * 0.5;
    axis.moveBy(a, -half);
    axis.moveBy(b, half);
    // Each object takes on the other's speed, weighted by mass, so neither mass may be 0. With
    // equal masses and speeds of 100 and 0, the average is 50: elasticity 0 gives both 50,
    // elasticity 1 swaps them to 0 and 100.
    const double newA =
        std::sqrt(velocityB * velocityB * b->mass / a->mass) * (velocityB > 0 ? 1 : -1);
    const double newB =
        std::sqrt(velocityA * velocityA * a->mass / b->mass) * (velocityA > 0 ? 1 : -1);
    const double average = (newA + newB) * 0.5;
    axis.setVelocity(a, (newA - average) * a->elasticity + average);
    axis.setVelocity(b, (newB - average) * b->elasticity + average);
  } else if (!a->immovable) {
    // b cannot move, so a takes the whole correction. Landing at speed 200 on a still object, a
    // stops with elasticity 0 and bounces at -100 with 0.5.
    axis.moveBy(a, -overlap);
    axis.setVelocity(a, velocityB - velocityA * a->elasticity);
    // Standing on a moving platform: go along with its horizontal motion.
    if (axis.vertical && a->collisonXDrag && b->active && b->moves && motionA > motionB)
      a->set_x(a->x + b->x - b->last->x);
  } else {
    axis.moveBy(b, overlap);
    axis.setVelocity(b, velocityA - velocityB * b->elasticity);
    // The mirror case: motionA < motionB means b came down onto a, so b takes on the distance a
    // travelled sideways.
    if (axis.vertical && b->collisonXDrag && a->active && a->moves && motionA < motionB)
      b->set_x(b->x + a->x - a->last->x);
  }
  return true;
}

}  // namespace

// Both passes are run into variables first, as a direct || would skip the y pass after a hit on x.
// The y pass sees the x already corrected, so an object pushed out of a wall does not also land on
// it.
bool GxObject::separate(GxObject* object1, GxObject* object2) {
  const bool separatedX = separateX(object1, object2);
  const bool separatedY = separateY(object1, object2);
  return separatedX || separatedY;
}

bool GxObject::separateX(GxObject* object1, GxObject* object2) {
  // Passing separateX itself keeps the tiles of a tilemap on this axis too.
  return separateAlong<false>(object1, object2, &GxObject::separateX);
}

bool GxObject::separateY(GxObject* object1, GxObject* object2) {
  return separateAlong<true>(object1, object2, &GxObject::separateY);
}

// A plain object has no tiles to go through, so the callback is not called. separateAlong comes
// here only for objects marked as tilemaps.
bool GxObject::overlapsWithCallback(GxObject*, const PairCallback&, bool,
                                    const Ref<util::GxPoint>&) {
  return false;
}

// One open side is enough to count as solid.
bool GxObject::get_solid() const {
  return (allowCollisions & ANY) != 0;
}

// Overwrites all sides: setting true on an object that allowed only UP opens the other three as
// well.
bool GxObject::set_solid(bool value) {
  allowCollisions = value ? ANY : NONE;
  return value;
}

// Stored as given, without wrapping, so an object that keeps turning can go past 360.
double GxObject::set_angle(double value) {
  return angle = value;
}
bool GxObject::set_moves(bool value) {
  return moves = value;
}
bool GxObject::set_immovable(bool value) {
  return immovable = value;
}
bool GxObject::set_pixelPerfectRender(bool value) {
  return pixelPerfectRender = value;
}

// An own list that is missing or empty falls back to the default cameras; the result is null if
// there are none of those either.
GxCamera* GxObject::get_camera() const {
  const CameraList* list = _cameras && !_cameras->empty() ? _cameras.get() : nullptr;
  if (!list) list = GxCamera::defaultCameras.get();
  return list && !list->empty() ? list->front().get() : nullptr;
}

GxCamera* GxObject::set_camera(GxCamera* value) {
  // A list of its own is made here, so the default list shared by other objects is not changed.
  if (!_cameras) _cameras = std::make_shared<CameraList>();
  // Only the first camera is replaced and further ones stay. A list given through set_cameras is
  // shared with its giver, who sees this change too.
  if (_cameras->empty())
    _cameras->emplace_back(value);
  else
    _cameras->front() = value;
  return value;
}

// Returns the shared list, not a copy. An own list that is empty is returned as it is, whereas
// get_camera would go on to the defaults.
std::shared_ptr<CameraList> GxObject::get_cameras() const {
  return _cameras ? _cameras : GxCamera::defaultCameras;
}

// Null puts the object back on the default cameras.
std::shared_ptr<CameraList> GxObject::set_cameras(std::shared_ptr<CameraList> value) {
  return _cameras = std::move(value);
}

std::string GxObject::toString() const {
  using util::LabelValuePair;
  return util::GxStringUtil::getDebugString(
      {LabelValuePair::weak("x", x), LabelValuePair::weak("y", y),
       LabelValuePair::weak("w", get_width()), LabelValuePair::weak("h", get_height()),
       LabelValuePair::weak("visible", visible), LabelValuePair::weak("velocity", velocity)});
}

void GxObject::registerClass() {
  // The class-wide state this class keeps, put back at start-up and game reset.
  system::EngineStart::addModuleReset([] {
    _firstSeparateGxRect->set(0, 0, 0, 0);
    _secondSeparateGxRect->set(0, 0, 0, 0);
  });
  // The names in quotes are what lookups by name use, so renaming a C++ member does not require
  // changing them. Members with a setter are registered with it, which keeps writes by name on the
  // same path as calls from C++.
  ClassBuilder<GxObject>("gx.GxObject")
      .extends<GxBasic>()
      .constructor<double, double, double, double>({0.0, 0.0, 0.0, 0.0})
      .property("x", &GxObject::x, &GxObject::set_x)
      .property("y", &GxObject::y, &GxObject::set_y)
      .property("width", &GxObject::width, &GxObject::get_width, &GxObject::set_width)
      .property("height", &GxObject::height, &GxObject::get_height, &GxObject::set_height)
      .accessor("camera", &GxObject::get_camera, &GxObject::set_camera)
      .accessor("cameras", &GxObject::get_cameras, &GxObject::set_cameras)
      .property("pixelPerfectRender", &GxObject::pixelPerfectRender,
                &GxObject::set_pixelPerfectRender)
      .property("angle", &GxObject::angle, &GxObject::set_angle)
      .property("moves", &GxObject::moves, &GxObject::set_moves)
      .property("immovable", &GxObject::immovable, &GxObject::set_immovable)
      .accessor("solid", &GxObject::get_solid, &GxObject::set_solid)
      .field("scrollFactor", &GxObject::scrollFactor)
      .field("velocity", &GxObject::velocity)
      .field("acceleration", &GxObject::acceleration)
      .field("drag", &GxObject::drag)
      .field("maxVelocity", &GxObject::maxVelocity)
      .field("last", &GxObject::last)
      .field("mass", &GxObject::mass)
      .field("elasticity", &GxObject::elasticity)
      .field("angularVelocity", &GxObject::angularVelocity)
      .field("angularAcceleration", &GxObject::angularAcceleration)
      .field("angularDrag", &GxObject::angularDrag)
      .field("maxAngular", &GxObject::maxAngular)
      .field("health", &GxObject::health)
      .field("touching", &GxObject::touching)
      .field("wasTouching", &GxObject::wasTouching)
      .field("allowCollisions", &GxObject::allowCollisions)
      .field("collisonXDrag", &GxObject::collisonXDrag)
      .field("_point", &GxObject::_point)
      .field("_cameras", &GxObject::_cameras)
      .method("initVars", &GxObject::initVars)
      .method("initMotionVars", &GxObject::initMotionVars)
      .method("updateMotion", &GxObject::updateMotion)
      .method("overlaps", &GxObject::overlaps, {false, nullptr})
      .method("overlapsAt", &GxObject::overlapsAt, {false, nullptr})
      .method("overlapsPoint", &GxObject::overlapsPoint, {false, nullptr})
      .method("overlapsCallback", &GxObject::overlapsCallback)
      .method("overlapsAtCallback", &GxObject::overlapsAtCallback)
      .method("inWorldBounds", &GxObject::inWorldBounds)
      .method("getScreenXY", &GxObject::getScreenXY, {nullptr, nullptr})
      .method("getMidpoint", &GxObject::getMidpoint, {nullptr})
      .method("isOnScreen", &GxObject::isOnScreen, {nullptr})
      .method("isTouching", &GxObject::isTouching)
      .method("justTouched", &GxObject::justTouched)
      .method("hurt", &GxObject::hurt)
      .method("reset", &GxObject::reset)
      .method("setPosition", &GxObject::setPosition, {0.0, 0.0})
      .method("setSize", &GxObject::setSize)
      .method("set_x", &GxObject::set_x)
      .method("set_y", &GxObject::set_y)
      .method("set_width", &GxObject::set_width)
      .method("set_height", &GxObject::set_height)
      .method("get_width", &GxObject::get_width)
      .method("get_height", &GxObject::get_height)
      .method("get_solid", &GxObject::get_solid)
      .method("set_solid", &GxObject::set_solid)
      .method("set_angle", &GxObject::set_angle)
      .method("set_moves", &GxObject::set_moves)
      .method("set_immovable", &GxObject::set_immovable)
      .method("get_camera", &GxObject::get_camera)
      .method("set_camera", &GxObject::set_camera)
      .method("get_cameras", &GxObject::get_cameras)
      .method("set_cameras", &GxObject::set_cameras)
      .method("set_pixelPerfectRender", &GxObject::set_pixelPerfectRender);
}

}  // namespace gx
