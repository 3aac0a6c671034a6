#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "runtime/Object.h"
#include "runtime/Ref.h"

namespace gx::group {

// Walks a group's member list with hasNext / next, skipping empty slots and
// the members a filter rejects. The number of slots is fixed when the
// iterator is made: members appended later are not visited, and slots beyond
// a list that shrank read as empty.
template <class T>
class GxTypedGroupIterator : public Object {
  GX_CLASS(GxTypedGroupIterator, Object)
 public:
  using Filter = std::function<bool(T*)>;

  // The list is shared, not copied; owner keeps it alive while the iterator
  // lives.
  void construct(const std::vector<Ref<T>>* groupMembers, Filter filter = nullptr,
                 Ref<Object> owner = nullptr) {
    _groupMembers = groupMembers;
    _filter = std::move(filter);
    _owner = std::move(owner);
    _cursor = 0;
    _length = groupMembers ? static_cast<std::int32_t>(groupMembers->size()) : 0;
  }

  // Leaves the cursor on the next slot that passes.
  bool hasNext() {
    while (_cursor < _length) {
      T* m = slot(_cursor);
      if (m && (!_filter || _filter(m))) break;
      ++_cursor;
    }
    return _cursor < _length;
  }

  // Null at the end.
  Ref<T> next() { return hasNext() ? Ref<T>(slot(_cursor++)) : nullptr; }

  std::int32_t _cursor = 0;
  std::int32_t _length = 0;

 private:
  T* slot(std::int32_t i) const {
    return static_cast<std::size_t>(i) < _groupMembers->size()
               ? (*_groupMembers)[static_cast<std::size_t>(i)].get()
               : nullptr;
  }

  const std::vector<Ref<T>>* _groupMembers = nullptr;
  Filter _filter;
  Ref<Object> _owner;
};

}  // namespace gx::group
