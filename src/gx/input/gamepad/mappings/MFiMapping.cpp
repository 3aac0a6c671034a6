/*
 * Answers for MFi controllers from ModelTables::MFI, and lets an axis stand for the button of the
 * same number. The sticks from initValues decide which axes count as stick axes.
 */
#include "gx/input/gamepad/mappings/MFiMapping.h"

#include "gx/input/gamepad/id/MFiID.h"
#include "gx/input/gamepad/mappings/ModelTables.h"
#include "runtime/ClassBuilder.h"

namespace gx::input::gamepad::mappings {

using id::MFiID;

void MFiMapping::initValues() {
  leftStick = MFiID::LEFT_ANALOG_STICK;
  rightStick = MFiID::RIGHT_ANALOG_STICK;
}

std::int32_t MFiMapping::getID(std::int32_t rawID) const {
  return ModelTables::MFI.getID(rawID);
}

std::int32_t MFiMapping::getRawID(std::int32_t id) const {
  return ModelTables::MFI.getRawID(id);
}

std::int32_t MFiMapping::axisIndexToRawID(std::int32_t axisIndex) const {
  // The triggers are tested apart because isStickAxis knows only the two sticks. A trigger on axis
  // 5 gives 5; axis 6 gives -1.
  const bool trigger = axisIndex == MFiID::LEFT_TRIGGER || axisIndex == MFiID::RIGHT_TRIGGER;
  // Any other axis drives no button: from 6 on its number is a real button.
  return trigger || isStickAxis(axisIndex) ? axisIndex : -1;
}

void MFiMapping::registerClass() {
  registerModel<MFiMapping>("gx.input.gamepad.mappings.MFiMapping");
}

}  // namespace gx::input::gamepad::mappings
