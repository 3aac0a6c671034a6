#pragma once

#include <string>

#include "gx/interfaces/IGxPooled.h"
#include "gx/util/GxPoint.h"
#include "gx/util/GxPool.h"
#include "platform/Rectangle.h"
#include "runtime/Object.h"
#include "runtime/Ref.h"

namespace gx::util {

// The engine's axis-aligned rectangle, taken from a class-wide pool and put
// back when done. The size is never normalised: it may be zero or negative.
// The edges left, right, top and bottom are computed from x, y, width and
// height; writing one edge keeps the opposite one.
class GxRect : public Object, public interfaces::IGxPooled {
  GX_CLASS(GxRect, Object)
 public:
  static GxPool<GxRect> _pool;

  static Ref<GxRect> get(double x = 0, double y = 0, double width = 0, double height = 0);

  void construct(double x = 0, double y = 0, double width = 0, double height = 0);

  void put() override;
  // Does nothing here (a put-back rectangle keeps its values); the quad tree
  // overrides it.
  void destroy() override {}
  GxRect* set(double x = 0, double y = 0, double width = 0, double height = 0);
  GxRect* setSize(double width, double height);

  double get_left() const { return x; }
  double set_left(double value);
  double get_right() const { return x + width; }
  double set_right(double value);
  double get_top() const { return y; }
  double set_top(double value);
  double get_bottom() const { return y + height; }
  double set_bottom(double value);

  // Strict on every side: rectangles that only share an edge do not overlap.
  bool overlaps(GxRect* rect) const;
  // Edges included. The point is not put back.
  bool containsGxPoint(const Ref<GxPoint>& point) const;
  // Grows this rectangle to hold both.
  GxRect* union_(GxRect* rect);
  GxRect* copyFrom(GxRect* rect);
  GxRect* copyTo(GxRect* rect) const;
  GxRect* copyFromPlatform(const platform::Rectangle& rect);
  platform::Rectangle& copyToPlatform(platform::Rectangle& rect) const;

  std::string toString() const override;

  static void registerClass();

  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;
  bool _inPool = false;
};

inline constinit GxPool<GxRect> GxRect::_pool{};

}  // namespace gx::util
