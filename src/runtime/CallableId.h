#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace gx {

// Identity of a callable, so that "the same method bound to the same object"
// compares equal however many times it is bound. A bound method is identified
// by its object and the bytes of its member pointer; a free function by its
// address; anything else (a lambda) by a number drawn once when it is wrapped.
struct CallableId {
  const void* target = nullptr;
  std::array<unsigned char, 2 * sizeof(void*)> method{};
  std::uint64_t unique = 0;

  bool operator==(const CallableId&) const = default;

  template <class M>
  static CallableId ofMethod(const void* target, M m) {
    static_assert(sizeof(M) <= sizeof(method), "member pointer larger than expected");
    CallableId id;
    id.target = target;
    std::memcpy(id.method.data(), &m, sizeof(M));
    return id;
  }
  template <class F>
  static CallableId ofFunction(F* f) {
    CallableId id;
    id.target = reinterpret_cast<const void*>(f);
    return id;
  }
  static CallableId fresh() {
    static std::uint64_t next = 0;
    CallableId id;
    id.unique = ++next;
    return id;
  }
  // A name-based identity (a method reached by name on an object).
  static CallableId ofNamed(const void* target, const void* member) {
    CallableId id;
    id.target = target;
    std::memcpy(id.method.data(), &member, sizeof(member));
    id.unique = 1;
    return id;
  }
};

}  // namespace gx
