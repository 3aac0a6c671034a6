/*
 * Ties the base mapping to the XInput stick records and to one table that translates ids in both
 * directions. It also turns stick and trigger axes into the button numbers that stand for them.
 */
#include "gx/input/gamepad/mappings/XInputMapping.h"

#include "gx/input/gamepad/id/XInputID.h"
#include "gx/input/gamepad/mappings/ModelTables.h"
#include "runtime/ClassBuilder.h"

namespace gx::input::gamepad::mappings {

using id::XInputID;

void XInputMapping::initValues() {
  leftStick = XInputID::LEFT_ANALOG_STICK;
  rightStick = XInputID::RIGHT_ANALOG_STICK;
}

std::int32_t XInputMapping::getID(std::int32_t rawID) const {
  return ModelTables::XINPUT.getID(rawID);
}

std::int32_t XInputMapping::getRawID(std::int32_t id) const {
  return ModelTables::XINPUT.getRawID(id);
}

std::int32_t XInputMapping::axisIndexToRawID(std::int32_t axisIndex) const {
  const std::int32_t stick =
      stickAxisToRawID(axisIndex, LEFT_ANALOG_STICK_FAKE_X, LEFT_ANALOG_STICK_FAKE_Y,
                       RIGHT_ANALOG_STICK_FAKE_X, RIGHT_ANALOG_STICK_FAKE_Y);
  // A result of -1 means the axis belongs to neither stick, so the triggers are tried next: the
  // left one gives 19, the right one 20.
  if (stick != -1) return stick;
  if (axisIndex == XInputID::LEFT_TRIGGER) return LEFT_TRIGGER_FAKE;
  if (axisIndex == XInputID::RIGHT_TRIGGER) return RIGHT_TRIGGER_FAKE;
  // Any other axis drives no button: its own number may be a real button.
  return -1;
}

void XInputMapping::registerClass() {
  registerModel<XInputMapping>("gx.input.gamepad.mappings.XInputMapping");
}

}  // namespace gx::input::gamepad::mappings
