#pragma once

#include <cmath>

#include "platform/Point.h"

namespace platform {

// A 2D affine transform: a point (x, y) maps to (a·x + c·y + tx, b·x + d·y + ty).
// scale, rotate and translate apply after the transform built so far.
struct Matrix {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  Matrix() = default;
  Matrix(double a_, double b_, double c_, double d_, double tx_, double ty_)
      : a(a_), b(b_), c(c_), d(d_), tx(tx_), ty(ty_) {}

  void identity() { *this = Matrix(); }
  void translate(double dx, double dy) {
    tx += dx;
    ty += dy;
  }
  void scale(double sx, double sy) {
    a *= sx;
    c *= sx;
    tx *= sx;
    b *= sy;
    d *= sy;
    ty *= sy;
  }
  // Radians; positive turns clockwise on the y-down screen.
  void rotate(double angle) {
    double cs = std::cos(angle), sn = std::sin(angle);
    *this = Matrix(a * cs - b * sn, a * sn + b * cs, c * cs - d * sn, c * sn + d * cs,
                   tx * cs - ty * sn, tx * sn + ty * cs);
  }
  // This transform followed by m.
  void concat(const Matrix& m) {
    *this = Matrix(a * m.a + b * m.c, a * m.b + b * m.d, c * m.a + d * m.c, c * m.b + d * m.d,
                   tx * m.a + ty * m.c + m.tx, tx * m.b + ty * m.d + m.ty);
  }
  // Leaves a singular matrix unchanged apart from the translation, which is negated.
  void invert() {
    double det = a * d - b * c;
    if (det == 0) {
      tx = -tx;
      ty = -ty;
      return;
    }
    Matrix r(d / det, -b / det, -c / det, a / det, 0, 0);
    r.tx = -(r.a * tx + r.c * ty);
    r.ty = -(r.b * tx + r.d * ty);
    *this = r;
  }
  Point transformPoint(const Point& p) const {
    return Point(a * p.x + c * p.y + tx, b * p.x + d * p.y + ty);
  }
  bool operator==(const Matrix&) const = default;
};

}  // namespace platform
