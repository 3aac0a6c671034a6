#pragma once

#include <cstdint>
#include <span>

namespace gx::input::gamepad::mappings {

// One line of a model's table between a logical id and a raw number. TO_RAW
// lines are asked only from logical to raw (axis indices, the buttons a
// trigger axis drives), TO_ID lines only from raw to logical.
struct MappingRow {
  enum Direction { BOTH, TO_RAW, TO_ID };
  std::int32_t id;
  std::int32_t raw;
  Direction direction = BOTH;
};

// A model's translation between logical ids and raw numbers, read from its
// rows; the first matching row answers, -1 when none does.
class MappingTable {
 public:
  constexpr explicit MappingTable(std::span<const MappingRow> rows) : rows_(rows) {}

  std::int32_t getRawID(std::int32_t id) const;
  std::int32_t getID(std::int32_t raw) const;

 private:
  std::span<const MappingRow> rows_;
};

}  // namespace gx::input::gamepad::mappings
