/*
 * Answers stick movement queries by turning an axis into the button it drives and asking the
 * gamepad for that button's state. The named getters pass a logical stick id to checkX, checkY or
 * checkXY, which fetch the stick from the gamepad's mapping and hand its axis indices to checkRaw.
 * The stick is looked up again on each query.
 */
#include "gx/input/gamepad/lists/GxGamepadAnalogStateList.h"

#include "gx/input/InputState.h"
#include "gx/input/gamepad/GxGamepad.h"
#include "runtime/ClassBuilder.h"

namespace gx::input::gamepad::lists {

using I = GxGamepadInputID;

bool GxGamepadAnalogStateList::checkRaw(std::int32_t axisIndex, std::int32_t state) const {
  // The gamepad test must come first, as the mapping is reached through it. The state is a
  // parameter so that checkXY can also ask whether an axis is at rest.
  return gamepad && gamepad->checkStatusRaw(gamepad->mapping->axisIndexToRawID(axisIndex), state);
}

bool GxGamepadAnalogStateList::checkX(std::int32_t id) const {
  // The stick is null when the gamepad is gone or the mapping returns none for the id; both give
  // false.
  const GxGamepadAnalogStick* stick = gamepad ? gamepad->mapping->getAnalogStick(id) : nullptr;
  return stick && checkRaw(stick->x, status);
}

bool GxGamepadAnalogStateList::checkY(std::int32_t id) const {
  const GxGamepadAnalogStick* stick = gamepad ? gamepad->mapping->getAnalogStick(id) : nullptr;
  return stick && checkRaw(stick->y, status);
}

bool GxGamepadAnalogStateList::checkXY(std::int32_t id) const {
  const GxGamepadAnalogStick* stick = gamepad ? gamepad->mapping->getAnalogStick(id) : nullptr;
  if (!stick) return false;
  const bool xPassed = checkRaw(stick->x, status);
  const bool yPassed = checkRaw(stick->y, status);
  // Equal results settle it: either both axes match or neither does.
  if (xPassed == yPassed) return xPassed;
  // Exactly one axis matched, so the other decides. With status JUST_PRESSED and x just out, a y
  // that is still PRESSED gives false, because the stick was already out; a y that is RELEASED or
  // JUST_RELEASED gives true.
  const std::int32_t other = xPassed ? stick->y : stick->x;
  return checkRaw(other, InputState::RELEASED) || checkRaw(other, InputState::JUST_RELEASED);
}

bool GxGamepadAnalogStateList::get_LEFT_STICK() const {
  return checkXY(I::LEFT_ANALOG_STICK);
}
bool GxGamepadAnalogStateList::get_LEFT_STICK_X() const {
  return checkX(I::LEFT_ANALOG_STICK);
}
bool GxGamepadAnalogStateList::get_LEFT_STICK_Y() const {
  return checkY(I::LEFT_ANALOG_STICK);
}
bool GxGamepadAnalogStateList::get_RIGHT_STICK() const {
  return checkXY(I::RIGHT_ANALOG_STICK);
}
bool GxGamepadAnalogStateList::get_RIGHT_STICK_X() const {
  return checkX(I::RIGHT_ANALOG_STICK);
}
bool GxGamepadAnalogStateList::get_RIGHT_STICK_Y() const {
  return checkY(I::RIGHT_ANALOG_STICK);
}

void GxGamepadAnalogStateList::registerClass() {
  using Self = GxGamepadAnalogStateList;
  ClassBuilder<Self>("gx.input.gamepad.lists.GxGamepadAnalogStateList")
      .constructor<std::int32_t, GxGamepad*>({Dynamic()})
      .field("gamepad", &Self::gamepad)
      .field("status", &Self::status)
      .method("checkRaw", &Self::checkRaw)
      .method("checkX", &Self::checkX)
      .method("checkY", &Self::checkY)
      .method("checkXY", &Self::checkXY)
      .accessor("LEFT_STICK", &Self::get_LEFT_STICK, nullptr)
      .accessor("LEFT_STICK_X", &Self::get_LEFT_STICK_X, nullptr)
      .accessor("LEFT_STICK_Y", &Self::get_LEFT_STICK_Y, nullptr)
      .accessor("RIGHT_STICK", &Self::get_RIGHT_STICK, nullptr)
      .accessor("RIGHT_STICK_X", &Self::get_RIGHT_STICK_X, nullptr)
      .accessor("RIGHT_STICK_Y", &Self::get_RIGHT_STICK_Y, nullptr);
}

}  // namespace gx::input::gamepad::lists
