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
  // The box of a gradient fill: the gradient square (-819.2 .. 819.2 on
  // each axis) turned by rotation (radians, clockwise) and then stretched
  // onto width × height, its centre at (tx + width / 2, ty + height / 2).
  // At rotation 0 a gradient runs left to right across the width, at π / 2
  // top to bottom across the height.
  void createGradientBox(double width, double height, double rotation = 0, double tx_ = 0,
                         double ty_ = 0) {
    const double sx = width / 1638.4, sy = height / 1638.4;
    const double cs = std::cos(rotation), sn = std::sin(rotation);
    *this = Matrix(sx * cs, sy * sn, -sx * sn, sy * cs, tx_ + width / 2, ty_ + height / 2);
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
