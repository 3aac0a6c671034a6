/*
 * Implements the rectangle's arithmetic, its recycling and its exposure to the runtime. A
 * rectangle leaves the pool through get, which fills it in and marks it as in use, and goes back
 * through put. The copy, size and union operations funnel into plain writes of x, y, width and
 * height, and return a pointer so that calls can be chained. registerClass ties the shared pool to
 * the engine's resets and publishes the members by name.
 */
#include "gx/util/GxRect.h"

#include <cmath>

#include "gx/system/EngineStart.h"
#include "gx/util/GxMath.h"
#include "gx/util/GxStringUtil.h"
#include "gx/util/LabelValuePair.h"
#include "runtime/ClassBuilder.h"

namespace gx::util {

Ref<GxRect> GxRect::get(double x, double y, double width, double height) {
  Ref<GxRect> r = _pool.get();
  r->set(x, y, width, height);
  // While this flag is true put returns at once, so a rectangle handed out without clearing it
  // could not go back to the pool.
  r->_inPool = false;
  return r;
}

void GxRect::construct(double x, double y, double width, double height) {
  set(x, y, width, height);
}

// The flag makes a second put harmless: without it the same object would sit in the pool twice and
// could be handed to two callers.
void GxRect::put() {
  if (_inPool) return;
  _inPool = true;
  _pool.putUnsafe(this);
}

GxRect* GxRect::set(double x, double y, double width, double height) {
  this->x = x;
  this->y = y;
  this->width = width;
  this->height = height;
  return this;
}

GxRect* GxRect::setSize(double width, double height) {
  this->width = width;
  this->height = height;
  return this;
}

double GxRect::set_left(double value) {
  // Must run before x changes, as it needs the old edge. With x 10 and width 30, a left of 15
  // gives width 25 and the right edge stays at 40.
  width -= value - x;
  return x = value;
}

double GxRect::set_right(double value) {
  // A value left of x gives a negative width: x 10 and value 4 store -6.
  width = value - x;
  return value;
}

double GxRect::set_top(double value) {
  height -= value - y;
  return y = value;
}

double GxRect::set_bottom(double value) {
  height = value - y;
  return value;
}

bool GxRect::overlaps(GxRect* rect) const {
  return rect->x + rect->width > x && x + width > rect->x && rect->y + rect->height > y &&
         y + height > rect->y;
}

bool GxRect::containsGxPoint(const Ref<GxPoint>& point) const {
  return GxMath::pointInGxRect(point->x, point->y, this);
}

namespace {
// The smaller or larger of two values, NaN when either is NaN.
double lesser(double a, double b) {
  // Comparisons with NaN are false, so without the test a NaN in a would be dropped in favour of
  // b.
  return std::isnan(a) || std::isnan(b) ? NAN : (a < b ? a : b);
}
double greater(double a, double b) {
  return std::isnan(a) || std::isnan(b) ? NAN : (a > b ? a : b);
}
}  // namespace

// The four edges are worked out before set overwrites the fields. Spans 0 to 10 and 5 to 25 give x
// 0 and width 25. A zero-sized rectangle still counts and pulls the result to its position.
GxRect* GxRect::union_(GxRect* rect) {
  double minX = lesser(x, rect->x);
  double minY = lesser(y, rect->y);
  double maxX = greater(x + width, rect->x + rect->width);
  double maxY = greater(y + height, rect->y + rect->height);
  return set(minX, minY, maxX - minX, maxY - minY);
}

GxRect* GxRect::copyFrom(GxRect* rect) {
  return set(rect->x, rect->y, rect->width, rect->height);
}

// Returns the target, not this rectangle, so a chained call goes on with the copy.
GxRect* GxRect::copyTo(GxRect* rect) const {
  return rect->set(x, y, width, height);
}

GxRect* GxRect::copyFromPlatform(const platform::Rectangle& rect) {
  return set(rect.x, rect.y, rect.width, rect.height);
}

platform::Rectangle& GxRect::copyToPlatform(platform::Rectangle& rect) const {
  rect.x = x;
  rect.y = y;
  rect.width = width;
  rect.height = height;
  return rect;
}

std::string GxRect::toString() const {
  return GxStringUtil::getDebugString({LabelValuePair::weak("x", x), LabelValuePair::weak("y", y),
                                       LabelValuePair::weak("w", width),
                                       LabelValuePair::weak("h", height)});
}

void GxRect::registerClass() {
  // The class-wide state this class keeps, put back at start-up and game reset.
  system::EngineStart::addModuleReset([] { _pool.clear(); }, [] { _pool.clear(); });
  // union is a reserved word in C++, hence the method union_ registered under the plain name.
  ClassBuilder<GxRect>("gx.util.GxRect")
      .implements<interfaces::IGxPooled>()
      .implements<interfaces::IGxDestroyable>()
      .constructor<double, double, double, double>({0.0, 0.0, 0.0, 0.0})
      .field("x", &GxRect::x)
      .field("y", &GxRect::y)
      .field("width", &GxRect::width)
      .field("height", &GxRect::height)
      .accessor("left", &GxRect::get_left, &GxRect::set_left)
      .accessor("right", &GxRect::get_right, &GxRect::set_right)
      .accessor("top", &GxRect::get_top, &GxRect::set_top)
      .accessor("bottom", &GxRect::get_bottom, &GxRect::set_bottom)
      .field("_inPool", &GxRect::_inPool)
      .method("put", &GxRect::put)
      .method("destroy", &GxRect::destroy)
      .method("set", &GxRect::set, {0.0, 0.0, 0.0, 0.0})
      .method("setSize", &GxRect::setSize)
      .method("set_left", &GxRect::set_left)
      .method("set_right", &GxRect::set_right)
      .method("set_top", &GxRect::set_top)
      .method("set_bottom", &GxRect::set_bottom)
      .method("overlaps", &GxRect::overlaps)
      .method("containsGxPoint", &GxRect::containsGxPoint)
      .method("union", &GxRect::union_)
      .method("copyFrom", &GxRect::copyFrom)
      .method("copyTo", &GxRect::copyTo)
      .method("toString", &GxRect::toString);
}

}  // namespace gx::util
