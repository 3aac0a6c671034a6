/*
 * Answers for Logitech controllers: ids are looked up in ModelTables::LOGITECH in both directions,
 * and stick axes are turned into button numbers by the base class. initValues must run first,
 * since axes are compared with the sticks it sets.
 */
#include "gx/input/gamepad/mappings/LogitechMapping.h"

#include "gx/input/gamepad/id/LogitechID.h"
#include "gx/input/gamepad/mappings/ModelTables.h"
#include "runtime/ClassBuilder.h"

namespace gx::input::gamepad::mappings {

using id::LogitechID;

void LogitechMapping::initValues() {
  leftStick = LogitechID::LEFT_ANALOG_STICK;
  rightStick = LogitechID::RIGHT_ANALOG_STICK;
}

std::int32_t LogitechMapping::getID(std::int32_t rawID) const {
  return ModelTables::LOGITECH.getID(rawID);
}

std::int32_t LogitechMapping::getRawID(std::int32_t id) const {
  return ModelTables::LOGITECH.getRawID(id);
}

// Only stick axes drive buttons: axes 4 and 5 would land on the shoulder
// buttons FIVE and SIX.
std::int32_t LogitechMapping::axisIndexToRawID(std::int32_t axisIndex) const {
  // The left stick's x axis gives 20 and the right stick's y axis 23; an axis of neither stick
  // gives -1.
  return stickAxisToRawID(axisIndex, LEFT_ANALOG_STICK_FAKE_X, LEFT_ANALOG_STICK_FAKE_Y,
                          RIGHT_ANALOG_STICK_FAKE_X, RIGHT_ANALOG_STICK_FAKE_Y);
}

void LogitechMapping::registerClass() {
  registerModel<LogitechMapping>("gx.input.gamepad.mappings.LogitechMapping");
}

}  // namespace gx::input::gamepad::mappings
