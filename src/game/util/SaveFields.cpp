/*
 * Reads the current save object afresh on every call and turns a missing object, a missing field
 * or a wrong type into an empty result.
 */
#include "game/util/SaveFields.h"

#include <cmath>

#include "gx/GxGFrontEnds.h"
#include "gx/util/GxSave.h"

namespace game::util {

gx::Record* SaveFields::data() {
  return gx::GxG::save ? gx::GxG::save->data.asRecord() : nullptr;
}

gx::Dynamic SaveFields::read(std::string_view key) {
  gx::Record* record = data();
  return record ? record->get(key) : gx::Dynamic();
}

std::optional<bool> SaveFields::readBool(std::string_view key) {
  gx::Dynamic v = read(key);
  // Nothing is converted: a stored 1 reads as missing, not as true.
  if (!v.isBool()) return std::nullopt;
  return v.toBool();
}

std::optional<double> SaveFields::readNumber(std::string_view key) {
  gx::Dynamic v = read(key);
  if (!v.isNumber()) return std::nullopt;
  double d = v.toFloat();
  // NaN and infinity are numbers by type, so they need this second test.
  if (!std::isfinite(d)) return std::nullopt;
  return d;
}

std::optional<std::string> SaveFields::readString(const gx::Dynamic& value) {
  if (!value.isString()) return std::nullopt;
  return value.asString();
}

}  // namespace game::util
