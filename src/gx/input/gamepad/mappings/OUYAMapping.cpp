#include "gx/input/gamepad/mappings/OUYAMapping.h"

#include "gx/input/gamepad/id/OUYAID.h"
#include "gx/input/gamepad/mappings/ModelTables.h"
#include "runtime/ClassBuilder.h"

namespace gx::input::gamepad::mappings {

using id::OUYAID;

void OUYAMapping::initValues() {
  leftStick = OUYAID::LEFT_ANALOG_STICK;
  rightStick = OUYAID::RIGHT_ANALOG_STICK;
}

std::int32_t OUYAMapping::getID(std::int32_t rawID) const {
  return ModelTables::OUYA.getID(rawID);
}

std::int32_t OUYAMapping::getRawID(std::int32_t id) const {
  return ModelTables::OUYA.getRawID(id);
}

// Only stick axes drive buttons: the controller reports many further axes
// whose numbers are real buttons (2 is HOME, 3 is U, 8 a trigger button).
std::int32_t OUYAMapping::axisIndexToRawID(std::int32_t axisIndex) const {
  return stickAxisToRawID(axisIndex, LEFT_ANALOG_STICK_FAKE_X, LEFT_ANALOG_STICK_FAKE_Y,
                          RIGHT_ANALOG_STICK_FAKE_X, RIGHT_ANALOG_STICK_FAKE_Y);
}

void OUYAMapping::registerClass() {
  registerModel<OUYAMapping>("gx.input.gamepad.mappings.OUYAMapping");
}

}  // namespace gx::input::gamepad::mappings
