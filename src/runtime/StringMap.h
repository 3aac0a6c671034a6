#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/Dynamic.h"
#include "runtime/Object.h"

namespace gx {

// A map from strings to dynamic values, shared by reference. Keys iterate in
// byte order, so the same map always writes the same text.
class StringMap : public Object {
 public:
  // Null when the key is absent.
  Dynamic get(std::string_view key) const;
  void set(std::string_view key, const Dynamic& v);
  bool exists(std::string_view key) const { return items.find(key) != items.end(); }
  bool remove(std::string_view key);
  std::vector<std::string> keys() const;
  std::string toString() const override;

  std::map<std::string, Dynamic, std::less<>> items;
};

}  // namespace gx
