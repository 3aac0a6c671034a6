#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/Object.h"

namespace gx {

// A byte array, shared by reference.
class Bytes : public Object {
 public:
  Bytes() = default;
  explicit Bytes(std::vector<std::uint8_t> d) : data(std::move(d)) {}
  int length() const { return static_cast<int>(data.size()); }
  // The bytes taken as text, as they are.
  std::string toString() const override { return std::string(data.begin(), data.end()); }

  std::vector<std::uint8_t> data;
};

}  // namespace gx
