#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/Dynamic.h"

namespace gx {
class GxBasic;
}

namespace gx::group {

// A group of any member type seen as a list of GxBasic slots, for the code
// that walks groups without knowing their member type: nested setAll and
// callAll, the overlap tests and the quad tree.
class AnyGroup {
 public:
  virtual ~AnyGroup() = default;

  // The number of slots in use.
  virtual std::int32_t memberCount() const = 0;
  // The member in a slot, null for an empty slot or one outside the list.
  virtual GxBasic* memberAt(std::int32_t index) const = 0;

  virtual void setAll(const std::string& name, const Dynamic& value, bool recurse = true) = 0;
  virtual void callAll(const std::string& name, const std::vector<Dynamic>& args = {},
                       bool recurse = true) = 0;
};

}  // namespace gx::group
