/*
 * Reads a gamepad's analog values on demand and stores none of them. The named getters pass fixed
 * logical ids to getAxis, getXAxis or getYAxis, which forward to the gamepad's methods of the same
 * names. Those three hold the null test, so the getters need none of their own.
 */
#include "gx/input/gamepad/lists/GxGamepadAnalogValueList.h"

#include "gx/input/gamepad/GxGamepad.h"
#include "runtime/ClassBuilder.h"

namespace gx::input::gamepad::lists {

using I = GxGamepadInputID;

// Serves axes that have a logical id of their own, such as the triggers. Sticks need getXAxis and
// getYAxis instead, since one stick id covers two axes.
double GxGamepadAnalogValueList::getAxis(std::int32_t id) const {
  return gamepad ? gamepad->getAxis(id) : 0;
}

double GxGamepadAnalogValueList::getXAxis(std::int32_t id) const {
  return gamepad ? gamepad->getXAxis(id) : 0;
}

double GxGamepadAnalogValueList::getYAxis(std::int32_t id) const {
  return gamepad ? gamepad->getYAxis(id) : 0;
}

double GxGamepadAnalogValueList::get_LEFT_STICK_X() const {
  return getXAxis(I::LEFT_ANALOG_STICK);
}
double GxGamepadAnalogValueList::get_LEFT_STICK_Y() const {
  return getYAxis(I::LEFT_ANALOG_STICK);
}
double GxGamepadAnalogValueList::get_RIGHT_STICK_X() const {
  return getXAxis(I::RIGHT_ANALOG_STICK);
}
double GxGamepadAnalogValueList::get_RIGHT_STICK_Y() const {
  return getYAxis(I::RIGHT_ANALOG_STICK);
}
// Asks the analog id LEFT_TRIGGER, whereas the button list's property of the same name asks
// LEFT_TRIGGER_FAKE and answers a bool.
double GxGamepadAnalogValueList::get_LEFT_TRIGGER() const {
  return getAxis(I::LEFT_TRIGGER);
}
double GxGamepadAnalogValueList::get_RIGHT_TRIGGER() const {
  return getAxis(I::RIGHT_TRIGGER);
}
double GxGamepadAnalogValueList::get_POINTER_X() const {
  return getAxis(I::POINTER_X);
}
double GxGamepadAnalogValueList::get_POINTER_Y() const {
  return getAxis(I::POINTER_Y);
}

void GxGamepadAnalogValueList::registerClass() {
  using Self = GxGamepadAnalogValueList;
  ClassBuilder<Self>("gx.input.gamepad.lists.GxGamepadAnalogValueList")
      .constructor<GxGamepad*>()
      .field("gamepad", &Self::gamepad)
      .accessor("LEFT_STICK_X", &Self::get_LEFT_STICK_X, nullptr)
      .accessor("LEFT_STICK_Y", &Self::get_LEFT_STICK_Y, nullptr)
      .accessor("RIGHT_STICK_X", &Self::get_RIGHT_STICK_X, nullptr)
      .accessor("RIGHT_STICK_Y", &Self::get_RIGHT_STICK_Y, nullptr)
      .accessor("LEFT_TRIGGER", &Self::get_LEFT_TRIGGER, nullptr)
      .accessor("RIGHT_TRIGGER", &Self::get_RIGHT_TRIGGER, nullptr)
      .accessor("POINTER_X", &Self::get_POINTER_X, nullptr)
      .accessor("POINTER_Y", &Self::get_POINTER_Y, nullptr)
      .method("getAxis", &Self::getAxis)
      .method("getXAxis", &Self::getXAxis)
      .method("getYAxis", &Self::getYAxis);
}

}  // namespace gx::input::gamepad::lists
