#pragma once

#include <cstdint>

#include "runtime/Object.h"

namespace gx::input::gamepad {
class GxGamepad;
}

namespace gx::input::gamepad::lists {

// A gamepad's pointer position, 0 for models that report no pointer.
// gamepad is borrowed and cleared when the gamepad goes.
class GxGamepadPointerValueList : public Object {
  GX_CLASS(GxGamepadPointerValueList, Object)
 public:
  void construct(GxGamepad* owner) { gamepad = owner; }

  // The mapping's supportsPointer.
  bool get_isSupported() const;
  double get_X() const;
  double get_Y() const;
  // 0 while not supported.
  double getAxis(std::int32_t id) const;

  static void registerClass();

  GxGamepad* gamepad = nullptr;
};

}  // namespace gx::input::gamepad::lists
