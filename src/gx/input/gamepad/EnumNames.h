#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "runtime/Dynamic.h"
#include "runtime/Enum.h"

// Closed enumerations of the gamepad code are listed once, as X-macros, and
// expand into the C++ enum and the table of their names in declaration order
// (a value's index is its position):
//   #define MY_VALUES(V) V(FIRST) V(SECOND)
//   enum class My { MY_VALUES(GX_ENUM_VALUE) };
//   inline constexpr const char* kMyNames[] = {MY_VALUES(GX_ENUM_NAME)};
#define GX_ENUM_VALUE(name) name,
#define GX_ENUM_NAME(name) #name,

namespace gx::input::gamepad {

// The name of a value from its enum's name table; "" outside the table.
template <class E, std::size_t N>
const char* enumName(const char* const (&names)[N], E value) {
  const auto index = static_cast<std::size_t>(value);
  return index < N ? names[index] : "";
}

// The names as the registry takes them.
template <std::size_t N>
std::vector<std::string> enumNames(const char* const (&names)[N]) {
  return std::vector<std::string>(names, names + N);
}

// A value given by reflection, as an enum value or as its index.
template <class E>
E enumFromDynamic(const Dynamic& value) {
  if (auto* e = dynamic_cast<EnumValue*>(value.asObject())) return static_cast<E>(e->index());
  return value.to<E>();
}

}  // namespace gx::input::gamepad
