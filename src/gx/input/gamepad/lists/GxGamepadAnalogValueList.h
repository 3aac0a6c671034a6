#pragma once

#include <cstdint>

#include "runtime/Object.h"

namespace gx::input::gamepad {
class GxGamepad;
}

namespace gx::input::gamepad::lists {

// The dead-zoned values of a gamepad's sticks and axes, read when asked.
// gamepad is borrowed and cleared when the gamepad goes (values then read 0).
class GxGamepadAnalogValueList : public Object {
  GX_CLASS(GxGamepadAnalogValueList, Object)
 public:
  void construct(GxGamepad* owner) { gamepad = owner; }

  double get_LEFT_STICK_X() const;
  double get_LEFT_STICK_Y() const;
  double get_RIGHT_STICK_X() const;
  double get_RIGHT_STICK_Y() const;
  double get_LEFT_TRIGGER() const;
  double get_RIGHT_TRIGGER() const;
  // Read whether or not the model reports a pointer.
  double get_POINTER_X() const;
  double get_POINTER_Y() const;

  // The value of a trigger, tilt or pointer axis by logical id.
  double getAxis(std::int32_t id) const;
  // The x and y values of the stick of a logical id; 0 for no stick.
  double getXAxis(std::int32_t id) const;
  double getYAxis(std::int32_t id) const;

  static void registerClass();

  GxGamepad* gamepad = nullptr;
};

}  // namespace gx::input::gamepad::lists
