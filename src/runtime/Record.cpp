/*
 * Stores named fields in a vector and finds them by scanning from the front. Reading and setting
 * share find, and set appends only when the name is absent, so names stay unique and an
 * overwritten field keeps its place.
 */
#include "runtime/Record.h"

#include <algorithm>

namespace gx {

Record::Record(std::initializer_list<std::pair<std::string, Dynamic>> init) {
  // Through set, a repeated name keeps its first position and takes its last value.
  for (const auto& [k, v] : init) set(k, v);
}

const Dynamic* Record::find(std::string_view name) const {
  for (const auto& f : fields_)
    if (f.first == name) return &f.second;
  return nullptr;
}

Dynamic Record::get(std::string_view name) const {
  const Dynamic* d = find(name);
  return d ? *d : Dynamic();
}

void Record::set(std::string_view name, const Dynamic& v) {
  // The cast is valid because set is non-const, so the field itself is not const.
  if (auto* d = const_cast<Dynamic*>(find(name))) {
    *d = v;
    return;
  }
  fields_.emplace_back(std::string(name), v);
}

bool Record::remove(std::string_view name) {
  auto it = std::find_if(fields_.begin(), fields_.end(), [&](auto& f) { return f.first == name; });
  if (it == fields_.end()) return false;
  fields_.erase(it);
  return true;
}

std::vector<std::string> Record::fieldNames() const {
  std::vector<std::string> out;
  out.reserve(fields_.size());
  for (const auto& f : fields_) out.push_back(f.first);
  return out;
}

std::string Record::toString() const {
  if (fields_.empty()) return "{}";
  std::string s = "{ ";
  for (size_t i = 0; i < fields_.size(); ++i) {
    if (i) s += ", ";
    s += fields_[i].first + " : " + fields_[i].second.toString();
  }
  return s + " }";
}

}  // namespace gx
