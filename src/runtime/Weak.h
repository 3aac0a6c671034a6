#pragma once

#include <cstddef>
#include <utility>

#include "runtime/Ref.h"

namespace gx {

// A non-owning handle that reads null once its object is freed: the form for
// back-pointers (an animation's controller, a controller's sprite) whose
// target may end by any path, destroy or not. It never keeps the object
// alive; lock() gives a Ref for the length of a call.
template <class T>
class Weak {
 public:
  Weak() noexcept = default;
  Weak(std::nullptr_t) noexcept {}
  Weak(T* p) : p_(p), cell_(p ? static_cast<const Object*>(p)->weakCell() : nullptr) {
    if (cell_) ++cell_->holders;
  }
  Weak(const Ref<T>& r) : Weak(r.get()) {}
  Weak(const Weak& o) noexcept : p_(o.p_), cell_(o.cell_) {
    if (cell_) ++cell_->holders;
  }
  Weak(Weak&& o) noexcept
      : p_(std::exchange(o.p_, nullptr)), cell_(std::exchange(o.cell_, nullptr)) {}
  ~Weak() { drop(); }

  Weak& operator=(Weak o) noexcept {
    std::swap(p_, o.p_);
    std::swap(cell_, o.cell_);
    return *this;
  }

  // The object, or null once it is freed.
  T* get() const noexcept { return cell_ && cell_->alive ? p_ : nullptr; }
  Ref<T> lock() const noexcept { return Ref<T>(get()); }
  explicit operator bool() const noexcept { return get() != nullptr; }
  bool operator==(const T* o) const noexcept { return get() == o; }

 private:
  void drop() noexcept {
    if (cell_) detail::dropWeakCell(cell_);
    cell_ = nullptr;
    p_ = nullptr;
  }

  T* p_ = nullptr;
  detail::WeakCell* cell_ = nullptr;
};

}  // namespace gx
