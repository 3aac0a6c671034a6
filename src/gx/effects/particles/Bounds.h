#pragma once

#include <optional>

#include "runtime/Object.h"

namespace gx::effects::particles {

// A range of numbers; an omitted max takes the min.
class Bounds : public Object {
  GX_CLASS(Bounds, Object)
 public:
  void construct(double min = 0, std::optional<double> max = std::nullopt) { set(min, max); }
  Bounds* set(double min, std::optional<double> max = std::nullopt) {
    this->min = min;
    this->max = max ? *max : min;
    return this;
  }

  static void registerClass();

  double min = 0;
  double max = 0;
};

}  // namespace gx::effects::particles
