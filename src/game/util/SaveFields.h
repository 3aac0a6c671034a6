#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "runtime/Dynamic.h"
#include "runtime/Record.h"

namespace game::util {

// Typed reads of the fields of the game's save slot, for data that comes from
// a file the user can change: a value of the wrong type reads as missing.
class SaveFields {
 public:
  SaveFields() = delete;

  // The data object of the engine's save object when it is a record, else
  // null.
  static gx::Record* data();
  static std::optional<bool> readBool(std::string_view key);
  // Int or Float, finite.
  static std::optional<double> readNumber(std::string_view key);
  static std::optional<std::string> readString(const gx::Dynamic& value);
  // The field's value (null when absent or when the data is no record).
  static gx::Dynamic read(std::string_view key);
};

}  // namespace game::util
