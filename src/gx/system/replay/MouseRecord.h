#pragma once

#include <cstdint>

#include "gx/util/GxPoint.h"

namespace gx::system::replay {

// One frame's recorded mouse: the pointer (its point, whole pixels of the
// game sprite), the left button's state and the wheel. Made new, never taken
// from the point pool.
class MouseRecord : public util::GxPoint {
  GX_CLASS(MouseRecord, util::GxPoint)
 public:
  void construct(std::int32_t x_, std::int32_t y_, std::int32_t button_, std::int32_t wheel_) {
    util::GxPoint::construct(x_, y_);
    button = button_;
    wheel = wheel_;
  }

  static void registerClass();

  std::int32_t button = 0;
  std::int32_t wheel = 0;
};

}  // namespace gx::system::replay
