#pragma once

#include <cstddef>
#include <functional>
#include <type_traits>
#include <utility>

#include "runtime/Object.h"

namespace gx {

// Owning handle to an Object. Copying shares ownership; the object is freed
// when the last Ref to it goes. Because the count lives in the object, a Ref
// can be made again from a borrowed raw pointer at any time.
template <class T>
class Ref {
 public:
  using element_type = T;

  Ref() noexcept = default;
  Ref(std::nullptr_t) noexcept {}
  Ref(T* p) noexcept : p_(p) {
    if (p_) counted()->retain();
  }
  Ref(const Ref& o) noexcept : Ref(o.p_) {}
  Ref(Ref&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& o) noexcept : Ref(static_cast<T*>(o.get())) {}
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(Ref<U>&& o) noexcept : p_(static_cast<T*>(o.detach())) {}
  ~Ref() {
    if (p_) counted()->release();
  }

  Ref& operator=(const Ref& o) noexcept {
    Ref(o).swap(*this);
    return *this;
  }
  Ref& operator=(Ref&& o) noexcept {
    Ref(std::move(o)).swap(*this);
    return *this;
  }
  Ref& operator=(std::nullptr_t) noexcept {
    reset();
    return *this;
  }

  void reset() noexcept { Ref().swap(*this); }
  void swap(Ref& o) noexcept { std::swap(p_, o.p_); }
  // Gives up ownership without releasing; the caller takes over the count.
  T* detach() noexcept { return std::exchange(p_, nullptr); }

  T* get() const noexcept { return p_; }
  T* operator->() const noexcept { return p_; }
  T& operator*() const noexcept { return *p_; }
  explicit operator bool() const noexcept { return p_ != nullptr; }

  template <class U>
  bool operator==(const Ref<U>& o) const noexcept {
    return static_cast<const Object*>(p_) == static_cast<const Object*>(o.get());
  }
  bool operator==(std::nullptr_t) const noexcept { return p_ == nullptr; }
  bool operator==(const T* o) const noexcept { return p_ == o; }

 private:
  // The count is reached through Object, so a class's own release() or
  // retain() (an input's release, for one) never stands in for it.
  const Object* counted() const noexcept { return p_; }
  T* p_ = nullptr;
};

// Checked downcast: null when the object is not a T.
template <class T, class U>
Ref<T> cast(const Ref<U>& r) noexcept {
  return Ref<T>(dynamic_cast<T*>(r.get()));
}

template <class T, class U>
T* cast(U* p) noexcept {
  return dynamic_cast<T*>(p);
}

}  // namespace gx

template <class T>
struct std::hash<gx::Ref<T>> {
  std::size_t operator()(const gx::Ref<T>& r) const noexcept { return std::hash<T*>()(r.get()); }
};
