/*
 * Looks up, stores and lists dynamic values by text key. Lookups compare the string_view directly,
 * so a std::string is built from the key just when a new entry is inserted.
 */
#include "runtime/StringMap.h"

namespace gx {

Dynamic StringMap::get(std::string_view key) const {
  auto it = items.find(key);
  return it == items.end() ? Dynamic() : it->second;
}

void StringMap::set(std::string_view key, const Dynamic& v) {
  auto it = items.find(key);
  if (it != items.end())
    it->second = v;
  else
    items.emplace(std::string(key), v);
}

bool StringMap::remove(std::string_view key) {
  auto it = items.find(key);
  if (it == items.end()) return false;
  items.erase(it);
  return true;
}

std::vector<std::string> StringMap::keys() const {
  std::vector<std::string> out;
  out.reserve(items.size());
  for (const auto& [k, v] : items) out.push_back(k);
  return out;
}

// An empty map gives {} and two entries give {a => 1, b => 2}.
std::string StringMap::toString() const {
  std::string s = "{";
  bool first = true;
  for (const auto& [k, v] : items) {
    if (!first) s += ", ";
    first = false;
    s += k + " => " + v.toString();
  }
  return s + "}";
}

}  // namespace gx
