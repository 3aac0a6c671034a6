#include "gx/input/gamepad/mappings/PS4Mapping.h"

#include "gx/input/gamepad/id/PS4ID.h"
#include "gx/input/gamepad/mappings/ModelTables.h"
#include "runtime/ClassBuilder.h"

namespace gx::input::gamepad::mappings {

using id::PS4ID;

void PS4Mapping::initValues() {
  leftStick = PS4ID::LEFT_ANALOG_STICK;
  rightStick = PS4ID::RIGHT_ANALOG_STICK;
}

std::int32_t PS4Mapping::getID(std::int32_t rawID) const {
  return ModelTables::PS4.getID(rawID);
}

std::int32_t PS4Mapping::getRawID(std::int32_t id) const {
  return ModelTables::PS4.getRawID(id);
}

std::int32_t PS4Mapping::axisIndexToRawID(std::int32_t axisIndex) const {
  const std::int32_t stick =
      stickAxisToRawID(axisIndex, LEFT_ANALOG_STICK_FAKE_X, LEFT_ANALOG_STICK_FAKE_Y,
                       RIGHT_ANALOG_STICK_FAKE_X, RIGHT_ANALOG_STICK_FAKE_Y);
  // A stick match wins; -1 means neither stick has the axis, and only then are the triggers tried.
  if (stick != -1) return stick;
  // The axis L2 gives the same button as the logical LEFT_TRIGGER_FAKE does in the table.
  if (axisIndex == PS4ID::L2) return LEFT_TRIGGER_FAKE;
  if (axisIndex == PS4ID::R2) return RIGHT_TRIGGER_FAKE;
  // Any other axis drives no button: its own number may be a real button.
  return -1;
}

void PS4Mapping::registerClass() {
  registerModel<PS4Mapping>("gx.input.gamepad.mappings.PS4Mapping");
}

}  // namespace gx::input::gamepad::mappings
