#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "runtime/Dynamic.h"
#include "runtime/Object.h"

namespace gx {

// A map from Int keys to dynamic values, shared by reference; keys iterate in
// ascending order.
class IntMap : public Object {
 public:
  // Null when the key is absent.
  Dynamic get(std::int32_t key) const;
  void set(std::int32_t key, const Dynamic& v) { items[key] = v; }
  bool exists(std::int32_t key) const { return items.count(key) != 0; }
  bool remove(std::int32_t key) { return items.erase(key) != 0; }
  std::vector<std::int32_t> keys() const;
  std::string toString() const override;

  std::map<std::int32_t, Dynamic> items;
};

}  // namespace gx
