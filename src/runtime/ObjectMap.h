#pragma once

#include <cstddef>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "runtime/Dynamic.h"
#include "runtime/Object.h"

namespace gx {

// A map keyed by objects, compared by identity (other key kinds compare as
// Dynamic's == does), shared by reference. Entries keep insertion order.
class ObjectMap : public Object {
 public:
  // Null when the key is absent.
  Dynamic get(const Dynamic& key) const;
  void set(const Dynamic& key, const Dynamic& v);
  bool exists(const Dynamic& key) const { return find(key) >= 0; }
  bool remove(const Dynamic& key);
  int size() const { return static_cast<int>(entries_.size()); }
  const std::vector<std::pair<Dynamic, Dynamic>>& entries() const { return entries_; }
  std::string toString() const override;

 private:
  // Index of the key's entry, -1 when absent.
  std::ptrdiff_t find(const Dynamic& key) const;
  void reindex();

  std::vector<std::pair<Dynamic, Dynamic>> entries_;
  std::unordered_multimap<std::size_t, std::size_t> index_;  // key hash -> entry
};

}  // namespace gx
