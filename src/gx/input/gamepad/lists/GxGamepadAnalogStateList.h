#pragma once

#include <cstdint>

#include "runtime/Object.h"

namespace gx::input::gamepad {
class GxGamepad;
}

namespace gx::input::gamepad::lists {

// Asks one input state of a gamepad's stick axes, through the buttons the
// axes drive (pressed while an axis is out of the dead zone): justMoved.
// get_LEFT_STICK_X() is true in the step in which the left stick's x axis
// has just left it. An axis that drives no button never answers true.
// gamepad is borrowed and cleared when the gamepad goes.
class GxGamepadAnalogStateList : public Object {
  GX_CLASS(GxGamepadAnalogStateList, Object)
 public:
  void construct(std::int32_t listStatus, GxGamepad* owner) {
    status = listStatus;
    gamepad = owner;
  }

  // The button of an axis in the state given (not the list's).
  bool checkRaw(std::int32_t axisIndex, std::int32_t state) const;
  bool checkX(std::int32_t id) const;
  bool checkY(std::int32_t id) const;
  // The whole stick: both axes in the state, or one while the other rests.
  bool checkXY(std::int32_t id) const;

  bool get_LEFT_STICK() const;
  bool get_LEFT_STICK_X() const;
  bool get_LEFT_STICK_Y() const;
  bool get_RIGHT_STICK() const;
  bool get_RIGHT_STICK_X() const;
  bool get_RIGHT_STICK_Y() const;

  static void registerClass();

  GxGamepad* gamepad = nullptr;
  std::int32_t status = 0;
};

}  // namespace gx::input::gamepad::lists
