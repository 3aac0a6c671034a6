#pragma once

#include <cmath>

namespace platform {

// A position or offset in pixels; a plain value.
struct Point {
  double x = 0;
  double y = 0;

  Point() = default;
  Point(double x_, double y_) : x(x_), y(y_) {}

  void setTo(double nx, double ny) {
    x = nx;
    y = ny;
  }
  // Distance from (0, 0).
  double length() const { return std::sqrt(x * x + y * y); }
  bool operator==(const Point&) const = default;
};

}  // namespace platform
