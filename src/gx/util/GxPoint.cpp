/*
 * Implements a mutable pair of coordinates whose instances are recycled through one shared pool.
 * get and weak take a point out, put returns it, and two flags record whether it is pooled and
 * whether the operation using it should return it. Arithmetic changes the point in place through
 * set_x and set_y and returns it for chaining.
 */
#include "gx/util/GxPoint.h"

#include <cmath>
#include <typeinfo>
#include <vector>

#include "gx/system/EngineStart.h"
#include "gx/util/GxAngle.h"
#include "gx/util/GxMath.h"
#include "gx/util/GxRandom.h"
#include "gx/util/GxRect.h"
#include "gx/util/GxStringUtil.h"
#include "gx/util/LabelValuePair.h"
#include "runtime/ClassBuilder.h"
#include "runtime/Num.h"
#include "runtime/Ref.h"

namespace gx::util {

Ref<GxPoint> GxPoint::get(double x, double y) {
  Ref<GxPoint> p = _pool.get();
  // Cleared on the way out, or a later put would take the point for one already pooled and do
  // nothing.
  p->_inPool = false;
  p->set(x, y);
  return p;
}

Ref<GxPoint> GxPoint::weak(double x, double y) {
  Ref<GxPoint> p = get(0, 0);
  p->set(x, y);
  // Lasts for one trip: put clears the mark, so the next user of the instance gets an ordinary
  // point.
  p->_weak = true;
  return p;
}

// The _inPool test makes a second put harmless and is what allows putUnsafe to skip its search for
// duplicates.
void GxPoint::put() {
  if (_inPool) return;
  _weak = false;
  _inPool = true;
  _pool.putUnsafe(this);
}

// Ordinary points pass through untouched, so operations can call this on an argument without
// knowing its kind.
void GxPoint::putWeak() {
  if (_weak) put();
}

void GxPoint::construct(double x, double y) {
  // Compares the exact dynamic type, so a subclass gets false and writeX and writeY go through its
  // setters.
  _plain = typeid(*this) == typeid(GxPoint);
  set(x, y);
}

GxPoint* GxPoint::set(double x, double y) {
  set_x(x);
  set_y(y);
  return this;
}

double GxPoint::set_x(double value) {
  return x = value;
}

double GxPoint::set_y(double value) {
  return y = value;
}

GxPoint* GxPoint::add(double dx, double dy) {
  set_x(x + dx);
  set_y(y + dy);
  return this;
}

// Both coordinates are read before putWeak, because a pooled point may be handed out again with
// new values. (3, 4) plus a weak (1, 2) gives (4, 6).
GxPoint* GxPoint::addPoint(const Ref<GxPoint>& point) {
  set_x(point->x + x);
  set_y(point->y + y);
  point->putWeak();
  return this;
}

GxPoint* GxPoint::subtract(double dx, double dy) {
  set_x(x - dx);
  set_y(y - dy);
  return this;
}

GxPoint* GxPoint::subtractPoint(const Ref<GxPoint>& point) {
  set_x(x - point->x);
  set_y(y - point->y);
  // Returned last, after both of its coordinates have been used.
  point->putWeak();
  return this;
}

GxPoint* GxPoint::copyFrom(const Ref<GxPoint>& point) {
  set_x(point->x);
  set_y(point->y);
  return this;
}

GxPoint* GxPoint::copyFromPlatform(const platform::Point& point) {
  set_x(point.x);
  set_y(point.y);
  return this;
}

platform::Point& GxPoint::copyToPlatform(platform::Point& point) const {
  point.x = x;
  point.y = y;
  return point;
}

Ref<GxPoint> GxPoint::copyTo(Ref<GxPoint> point) {
  if (!point) point = get();
  point->set_x(x);
  point->set_y(y);
  return point;
}

bool GxPoint::inCoords(double xPos, double yPos, double width, double height) const {
  return GxMath::pointInCoordinates(x, y, xPos, yPos, width, height);
}

bool GxPoint::inGxRect(GxRect* rect) const {
  return GxMath::pointInGxRect(x, y, rect);
}

// The differences are held in locals before either point is returned. Measuring a weak point
// against itself is fine too: the first putWeak clears the mark and the second does nothing.
double GxPoint::distanceTo(const Ref<GxPoint>& point) {
  double dx = x - point->x;
  double dy = y - point->y;
  putWeak();
  point->putWeak();
  return std::sqrt(dx * dx + dy * dy);
}

GxPoint* GxPoint::floor() {
  // toInt alone truncates toward zero, so flooring comes first: -1.5 becomes -2 rather than -1.
  set_x(toInt(std::floor(x)));
  set_y(toInt(std::floor(y)));
  return this;
}

GxPoint* GxPoint::ceil() {
  // Rounds upward, so 1.2 becomes 2 and -1.5 becomes -1.
  set_x(toInt(std::ceil(x)));
  set_y(toInt(std::ceil(y)));
  return this;
}

std::string GxPoint::toString() const {
  return GxStringUtil::getDebugString({LabelValuePair::weak("x", x), LabelValuePair::weak("y", y)});
}

void GxPoint::registerClass() {
  // The class-wide state this class keeps, put back at start-up and game reset.
  system::EngineStart::addModuleReset([] { _pool.clear(); }, [] { _pool.clear(); });
  // The package's helpers without a class to register: the random numbers
  // start again from the seed source at every game reset.
  system::EngineStart::addModuleReset(&GxRandom::resetStatics, [] { GxRandom::resetGlobalSeed(); });
  system::EngineStart::addModuleReset(&GxAngle::resetStatics);
  registerInterface<interfaces::IGxPooled>("gx.interfaces.IGxPooled");
  ClassBuilder<GxPoint>("gx.util.GxPoint")
      .implements<interfaces::IGxPooled>()
      .implements<interfaces::IGxDestroyable>()
      .constructor<double, double>({0.0, 0.0})
      .property("x", &GxPoint::x, &GxPoint::set_x)
      .property("y", &GxPoint::y, &GxPoint::set_y)
      .field("_weak", &GxPoint::_weak)
      .field("_inPool", &GxPoint::_inPool)
      .method("put", &GxPoint::put)
      .method("putWeak", &GxPoint::putWeak)
      .method("destroy", &GxPoint::destroy)
      .method("set", &GxPoint::set, {0.0, 0.0})
      .method("set_x", &GxPoint::set_x)
      .method("set_y", &GxPoint::set_y)
      .method("add", &GxPoint::add, {0.0, 0.0})
      .method("addPoint", &GxPoint::addPoint)
      .method("subtract", &GxPoint::subtract, {0.0, 0.0})
      .method("subtractPoint", &GxPoint::subtractPoint)
      .method("copyFrom", &GxPoint::copyFrom)
      .method("copyTo", &GxPoint::copyTo, {nullptr})
      .method("inCoords", &GxPoint::inCoords)
      .method("inGxRect", &GxPoint::inGxRect)
      .method("distanceTo", &GxPoint::distanceTo)
      .method("floor", &GxPoint::floor)
      .method("ceil", &GxPoint::ceil)
      .method("toString", &GxPoint::toString);
}

}  // namespace gx::util
