#pragma once

#include <cstdint>

#include "runtime/Object.h"

namespace gx::addons {

// One moving point of a star field ("addons._GxStarField.GxStar"):
// position in bitmap pixels, the distance factor and direction angle that
// the 3D field uses, and its speed in pixels per second.
class GxStar : public Object {
  GX_CLASS(GxStar, Object)
 public:
  void construct(std::int32_t index, double x, double y, double d, double r) {
    this->index = index;
    this->x = x;
    this->y = y;
    this->d = d;
    this->r = r;
  }

  static void registerClass();

  std::int32_t index = 0;
  double x = 0;
  double y = 0;
  double d = 1;
  double r = 0;
  double speed = 0;
};

}  // namespace gx::addons
