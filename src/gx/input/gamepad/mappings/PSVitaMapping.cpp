/*
 * Supplies the PlayStation Vita's stick records and id table to the base mapping, and picks out
 * the stick axes that are negated.
 */
#include "gx/input/gamepad/mappings/PSVitaMapping.h"

#include "gx/input/gamepad/id/PSVitaID.h"
#include "gx/input/gamepad/mappings/ModelTables.h"
#include "runtime/ClassBuilder.h"

namespace gx::input::gamepad::mappings {

using id::PSVitaID;

void PSVitaMapping::initValues() {
  leftStick = PSVitaID::LEFT_ANALOG_STICK;
  rightStick = PSVitaID::RIGHT_ANALOG_STICK;
}

std::int32_t PSVitaMapping::getID(std::int32_t rawID) const {
  return ModelTables::PSVITA.getID(rawID);
}

std::int32_t PSVitaMapping::getRawID(std::int32_t id) const {
  return ModelTables::PSVITA.getRawID(id);
}

bool PSVitaMapping::isAxisFlipped(std::int32_t axisIndex) const {
  // Each stick pointer is tested before its y is read, so an unset stick flips nothing.
  return (leftStick && axisIndex == leftStick->y) || (rightStick && axisIndex == rightStick->y);
}

void PSVitaMapping::registerClass() {
  registerModel<PSVitaMapping>("gx.input.gamepad.mappings.PSVitaMapping");
}

}  // namespace gx::input::gamepad::mappings
