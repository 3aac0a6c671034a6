#pragma once

#include <optional>
#include <string>
#include <vector>

#include "runtime/Class.h"
#include "runtime/Object.h"

namespace gx::system::debug {

// Which fields of a class a tracker window shows, and which further
// profiles' classes it takes in.
class TrackerProfile : public Object {
  GX_CLASS(TrackerProfile, Object)
 public:
  void construct(const Class* objectClass,
                 std::optional<std::vector<std::string>> variables = std::nullopt,
                 std::optional<std::vector<const Class*>> extensions = std::nullopt);

  // The debug string of "variables" and "extensions".
  std::string toString() const override;

  static void registerClass();

  const Class* objectClass = nullptr;
  std::optional<std::vector<std::string>> variables;
  std::optional<std::vector<const Class*>> extensions;
};

}  // namespace gx::system::debug
