#include "gx/input/gamepad/mappings/MappingTable.h"

namespace gx::input::gamepad::mappings {

std::int32_t MappingTable::getRawID(std::int32_t id) const {
  for (const MappingRow& row : rows_)
    if (row.id == id && row.direction != MappingRow::TO_ID) return row.raw;
  return -1;
}

std::int32_t MappingTable::getID(std::int32_t raw) const {
  // -1 is "no input" on both sides; no line answers it.
  if (raw == -1) return -1;
  for (const MappingRow& row : rows_)
    if (row.raw == raw && row.direction != MappingRow::TO_RAW) return row.id;
  return -1;
}

}  // namespace gx::input::gamepad::mappings
