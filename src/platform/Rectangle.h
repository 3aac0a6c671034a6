#pragma once

#include <algorithm>

namespace platform {

// An axis-aligned rectangle in pixels; a plain value. A width or height of 0
// or less makes it empty.
struct Rectangle {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;

  Rectangle() = default;
  Rectangle(double x_, double y_, double w, double h) : x(x_), y(y_), width(w), height(h) {}

  double right() const { return x + width; }
  double bottom() const { return y + height; }
  bool isEmpty() const { return width <= 0 || height <= 0; }
  void setTo(double nx, double ny, double w, double h) {
    x = nx;
    y = ny;
    width = w;
    height = h;
  }
  bool contains(double px, double py) const {
    return px >= x && px < right() && py >= y && py < bottom();
  }
  // The common area, or an empty rectangle at (0, 0) when they do not meet.
  Rectangle intersection(const Rectangle& o) const {
    double l = std::max(x, o.x), t = std::max(y, o.y);
    double r = std::min(right(), o.right()), b = std::min(bottom(), o.bottom());
    if (r <= l || b <= t) return Rectangle();
    return Rectangle(l, t, r - l, b - t);
  }
  bool operator==(const Rectangle&) const = default;
};

}  // namespace platform
