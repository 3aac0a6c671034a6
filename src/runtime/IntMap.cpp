/*
 * Reads and prints an ordered map with integer keys; lookups leave it unchanged.
 */
#include "runtime/IntMap.h"

#include "runtime/Num.h"

namespace gx {

Dynamic IntMap::get(std::int32_t key) const {
  // Unlike operator[], find adds no entry for an absent key, so a lookup cannot make exists()
  // true.
  auto it = items.find(key);
  return it == items.end() ? Dynamic() : it->second;
}

std::vector<std::int32_t> IntMap::keys() const {
  std::vector<std::int32_t> out;
  out.reserve(items.size());
  for (const auto& [k, v] : items) out.push_back(k);
  return out;
}

std::string IntMap::toString() const {
  std::string s = "{";
  bool first = true;
  for (const auto& [k, v] : items) {
    if (!first) s += ", ";
    first = false;
    s += formatInt(k) + " => " + v.toString();
  }
  return s + "}";
}

}  // namespace gx
