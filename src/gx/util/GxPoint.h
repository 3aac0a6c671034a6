#pragma once

#include <string>

#include "gx/interfaces/IGxPooled.h"
#include "gx/util/GxPool.h"
#include "platform/Point.h"
#include "runtime/Object.h"
#include "runtime/Ref.h"

namespace gx::util {

class GxRect;

// The engine's two-dimensional value, taken from a class-wide pool and put
// back when done. A weak point (GxPoint::weak) is put back by the operation
// that receives it, so it can be written inline:
//   p->addPoint(GxPoint::weak(1, 2));
// Point arguments are therefore taken as Refs: a temporary weak point stays
// valid for the whole call and belongs to the pool afterwards.
// Every coordinate write goes through set_x / set_y, x first, so subclasses
// that react to writes (GxCallbackPoint) see all of them.
class GxPoint : public Object, public interfaces::IGxPooled {
  GX_CLASS(GxPoint, Object)
 public:
  static GxPool<GxPoint> _pool;

  // A point from the pool set to (x, y); the caller puts it back.
  static Ref<GxPoint> get(double x = 0, double y = 0);
  // A point from the pool that the operation receiving it puts back.
  static Ref<GxPoint> weak(double x = 0, double y = 0);

  void construct(double x = 0, double y = 0);

  void put() override;
  void putWeak();
  // Does nothing: a put-back point keeps its coordinates.
  void destroy() override {}
  virtual GxPoint* set(double x = 0, double y = 0);
  virtual double set_x(double value);
  virtual double set_y(double value);
  // Writes as set_x / set_y do, without the virtual call for a point that
  // is exactly a GxPoint: the per-frame motion and position writes.
  void writeX(double value) {
    if (_plain)
      x = value;
    else
      set_x(value);
  }
  void writeY(double value) {
    if (_plain)
      y = value;
    else
      set_y(value);
  }

  GxPoint* add(double x = 0, double y = 0);
  GxPoint* addPoint(const Ref<GxPoint>& point);
  GxPoint* subtract(double x = 0, double y = 0);
  GxPoint* subtractPoint(const Ref<GxPoint>& point);
  GxPoint* copyFrom(const Ref<GxPoint>& point);
  GxPoint* copyFromPlatform(const platform::Point& point);
  platform::Point& copyToPlatform(platform::Point& point) const;
  // Without a target, a new pooled point owned by the caller.
  Ref<GxPoint> copyTo(Ref<GxPoint> point = nullptr);
  bool inCoords(double xPos, double yPos, double width, double height) const;
  // Inside or on the edge of the rectangle.
  bool inGxRect(GxRect* rect) const;
  // Puts back both this point and the argument when they are weak.
  double distanceTo(const Ref<GxPoint>& point);
  // Rounded through a 32-bit integer.
  GxPoint* floor();
  GxPoint* ceil();

  std::string toString() const override;

  static void registerClass();

  double x = 0;
  double y = 0;
  bool _weak = false;
  bool _inPool = false;
  // Exactly a GxPoint (no subclass setters to call); set by construct.
  bool _plain = false;
};

inline constinit GxPool<GxPoint> GxPoint::_pool{};

}  // namespace gx::util
