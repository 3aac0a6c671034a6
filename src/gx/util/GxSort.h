#pragma once

#include <cstdint>

#include "gx/GxObject.h"

namespace gx::util {

// Sort orders and ready-made comparators of the form a group's sort takes:
// (order, a, b) -> negative when a goes first.
class GxSort {
 public:
  GxSort() = delete;

  static constexpr std::int32_t ASCENDING = -1;
  static constexpr std::int32_t DESCENDING = 1;

  // Equal values, and a NaN on either side, give 0.
  static std::int32_t byValues(std::int32_t order, double value1, double value2) {
    if (value1 < value2) return order;
    if (value1 > value2) return -order;
    return 0;
  }

  static std::int32_t byY(std::int32_t order, GxObject* object1, GxObject* object2) {
    return byValues(order, object1->y, object2->y);
  }
};

}  // namespace gx::util
