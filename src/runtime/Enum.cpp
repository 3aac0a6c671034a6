/*
 * Looks up enum constructors by name and builds, compares and prints enum values. The index is
 * checked on construction, so constructorName() can use it without a bounds check.
 */
#include "runtime/Enum.h"

#include <algorithm>

#include "runtime/Num.h"

namespace gx {

EnumType::EnumType(std::string name, std::vector<std::string> constructors)
    : name_(std::move(name)), constructors_(std::move(constructors)) {}

// A linear search; the first match wins if a name is repeated.
int EnumType::indexOf(std::string_view constructor) const {
  auto it = std::find(constructors_.begin(), constructors_.end(), constructor);
  return it == constructors_.end() ? -1 : static_cast<int>(it - constructors_.begin());
}

EnumValue::EnumValue(const EnumType* type, int index, std::vector<Dynamic> args)
    : type_(type), index_(index), args_(std::move(args)) {
  if (!type_ || index_ < 0 || index_ >= static_cast<int>(type_->constructors().size()))
    throw Error("Unknown enum index " + (type_ ? type_->name() : std::string("?")) + "@" +
                gx::formatInt(index));
}

bool EnumValue::equals(const EnumValue& o) const {
  // Arguments compare as Dynamic values, so nested enums recurse and 1 matches 1.0.
  return type_ == o.type_ && index_ == o.index_ && args_ == o.args_;
}

std::string EnumValue::toString() const {
  std::string s = constructorName();
  // Without arguments the bare name is printed; otherwise the form is Name(1,2).
  if (args_.empty()) return s;
  s += "(";
  for (size_t i = 0; i < args_.size(); ++i) {
    if (i) s += ",";
    s += args_[i].toString();
  }
  return s + ")";
}

}  // namespace gx
