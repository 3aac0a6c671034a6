#pragma once

#include <cstdint>

#include "runtime/Object.h"

namespace gx::input::gamepad {
class GxGamepad;
}

namespace gx::input::gamepad::lists {

// A gamepad's tilt values, 0 for models that report no motion.
// gamepad is borrowed and cleared when the gamepad goes.
class GxGamepadMotionValueList : public Object {
  GX_CLASS(GxGamepadMotionValueList, Object)
 public:
  void construct(GxGamepad* owner) { gamepad = owner; }

  // The mapping's supportsMotion.
  bool get_isSupported() const;
  double get_TILT_PITCH() const;
  double get_TILT_ROLL() const;
  // 0 while not supported.
  double getAxis(std::int32_t id) const;

  static void registerClass();

  GxGamepad* gamepad = nullptr;
};

}  // namespace gx::input::gamepad::lists
