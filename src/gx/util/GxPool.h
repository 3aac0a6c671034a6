#pragma once

#include <algorithm>
#include <cstdint>
#include <type_traits>
#include <utility>
#include <vector>

#include "gx/interfaces/IGxDestroyable.h"
#include "runtime/Make.h"
#include "runtime/Ref.h"

namespace gx::util {

// A stack of reusable instances of T, the last element being the top. Objects
// are destroyed once on the way in and handed out as they are, so the pooled
// class's own get sets every field it relies on. Pools live in class-wide
// fields; the constructor is constexpr so that they are ready before any
// dynamic initialiser (GxG's world bounds) takes from them.
template <class T>
class GxPool {
 public:
  constexpr GxPool() = default;
  GxPool(const GxPool&) = delete;
  GxPool& operator=(const GxPool&) = delete;

  // The top object, or a new T made with no arguments when the pool is empty.
  Ref<T> get() {
    if (_pool.empty()) return make<T>();
    Ref<T> obj = std::move(_pool.back());
    _pool.pop_back();
    return obj;
  }

  // Returns an object unless it is null or already in the pool.
  void put(T* obj) {
    if (!obj) return;
    if (std::find(_pool.begin(), _pool.end(), obj) != _pool.end()) return;
    push(obj);
  }

  // For callers that know, through a flag of their own, that obj is not in
  // the pool: no search.
  void putUnsafe(T* obj) {
    if (!obj) return;
    push(obj);
  }

  // Adds count new instances on top, not destroyed first.
  void preAllocate(std::int32_t count) {
    for (std::int32_t i = 0; i < count; ++i) _pool.push_back(make<T>());
  }

  // Gives back the free objects in their order and starts a new empty list.
  std::vector<Ref<T>> clear() { return std::exchange(_pool, {}); }

  std::int32_t get_length() const { return static_cast<std::int32_t>(_pool.size()); }

  std::vector<Ref<T>> _pool;

 private:
  void push(T* obj) {
    static_assert(std::is_base_of_v<interfaces::IGxDestroyable, T>);
    static_cast<interfaces::IGxDestroyable*>(obj)->destroy();
    _pool.emplace_back(obj);
  }
};

}  // namespace gx::util
