/*
 * Implements a map that keeps insertion order: a vector holds the pairs, and a multimap from key
 * hash to vector position speeds up lookup. Getting, setting and removing start with find, which
 * narrows by hash and then confirms with Dynamic's ==. The two containers must change together,
 * because each indexed position has to name the right pair.
 */
#include "runtime/ObjectMap.h"

#include <functional>

#include "runtime/Enum.h"

namespace gx {

namespace {

// Consistent with Dynamic's ==: numbers by value across Int and Float, enum
// values by constructor, strings by text, everything else by identity.
std::size_t hashKey(const Dynamic& k) {
  switch (k.kind()) {
    case Dynamic::Kind::Null:
      return 0;
    case Dynamic::Kind::Bool:
      return k.toBool() ? 1 : 2;
    case Dynamic::Kind::Int:
    case Dynamic::Kind::Float: {
      double d = k.toFloat();
      return std::hash<double>()(d == 0 ? 0.0 : d);  // 0 and -0 are equal
    }
    case Dynamic::Kind::String:
      return std::hash<std::string>()(k.asString());
    case Dynamic::Kind::Enum:
      return std::hash<const void*>()(k.asEnum()->type()) ^
             static_cast<std::size_t>(k.asEnum()->index());
    case Dynamic::Kind::Function:
      // Function keys all share one hash, so find tells them apart by == alone, in time linear in
      // their number.
      return 3;  // functions compare by callable identity, not by object
    case Dynamic::Kind::Class:
      return std::hash<const void*>()(k.asClass());
    case Dynamic::Kind::EnumType:
      return std::hash<const void*>()(k.asEnumType());
    default:
      return std::hash<const void*>()(k.asObject());
  }
}

}  // namespace

std::ptrdiff_t ObjectMap::find(const Dynamic& key) const {
  auto [lo, hi] = index_.equal_range(hashKey(key));
  for (auto it = lo; it != hi; ++it)
    if (entries_[it->second].first == key) return static_cast<std::ptrdiff_t>(it->second);
  return -1;
}

Dynamic ObjectMap::get(const Dynamic& key) const {
  std::ptrdiff_t i = find(key);
  return i < 0 ? Dynamic() : entries_[static_cast<std::size_t>(i)].second;
}

void ObjectMap::set(const Dynamic& key, const Dynamic& v) {
  std::ptrdiff_t i = find(key);
  if (i >= 0) {
    entries_[static_cast<std::size_t>(i)].second = v;
    return;
  }
  // The size is read before the append, when it equals the position the new pair will take.
  index_.emplace(hashKey(key), entries_.size());
  entries_.emplace_back(key, v);
}

bool ObjectMap::remove(const Dynamic& key) {
  std::ptrdiff_t i = find(key);
  if (i < 0) return false;
  entries_.erase(entries_.begin() + i);
  // Erasing moves later pairs down: removing the first of three turns positions 1 and 2 into 0 and
  // 1. The index is therefore rebuilt, which rehashes every remaining key.
  reindex();
  return true;
}

void ObjectMap::reindex() {
  index_.clear();
  for (std::size_t i = 0; i < entries_.size(); ++i) index_.emplace(hashKey(entries_[i].first), i);
}

std::string ObjectMap::toString() const {
  std::string s = "{";
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    if (i) s += ", ";
    s += entries_[i].first.toString() + " => " + entries_[i].second.toString();
  }
  return s + "}";
}

}  // namespace gx
