#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/Dynamic.h"
#include "runtime/Object.h"

namespace gx {

// An anonymous object with named fields kept in the order they were first
// set (tween options, save data). Records are small, so lookup is linear.
class Record : public Object {
 public:
  Record() = default;
  Record(std::initializer_list<std::pair<std::string, Dynamic>> init);

  bool has(std::string_view name) const { return find(name) != nullptr; }
  // Null when the field is absent.
  Dynamic get(std::string_view name) const;
  void set(std::string_view name, const Dynamic& v);
  bool remove(std::string_view name);
  const std::vector<std::pair<std::string, Dynamic>>& fields() const { return fields_; }
  std::vector<std::string> fieldNames() const;
  std::string toString() const override;

 private:
  const Dynamic* find(std::string_view name) const;
  std::vector<std::pair<std::string, Dynamic>> fields_;
};

}  // namespace gx
