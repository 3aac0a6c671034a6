#pragma once

#include <functional>
#include <type_traits>
#include <utility>

#include "runtime/CallableId.h"
#include "runtime/Ref.h"

namespace gx {

template <class Sig>
class Delegate;

// A typed callback with identity, for callbacks that are compared or removed
// (signal handlers, timer and tween completions). Two delegates are equal when
// they bind the same method to the same object, name the same free function,
// or are copies of one wrapped lambda. A bound engine object is kept alive by
// the delegate; the owner's destroy() removes its handlers, breaking the cycle.
template <class R, class... A>
class Delegate<R(A...)> {
 public:
  Delegate() = default;
  Delegate(std::nullptr_t) {}

  template <class F>
  requires(std::is_invocable_r_v<R, F&, A...> && !std::is_same_v<std::decay_t<F>, Delegate> &&
           !std::is_pointer_v<std::decay_t<F>>) explicit Delegate(F f)
      : fn_(std::move(f)), id_(CallableId::fresh()) {}

  Delegate(R (*f)(A...)) : fn_(f), id_(f ? CallableId::ofFunction(f) : CallableId()) {}

  template <class T, class M>
  static Delegate bind(T* obj, M method) {
    Delegate d;
    if constexpr (std::is_base_of_v<Object, T>) {
      Ref<Object> keep(obj);
      d.fn_ = [keep, obj, method](A... a) -> R { return (obj->*method)(std::forward<A>(a)...); };
    } else {
      d.fn_ = [obj, method](A... a) -> R { return (obj->*method)(std::forward<A>(a)...); };
    }
    d.id_ = CallableId::ofMethod(obj, method);
    return d;
  }

  // Binds without keeping the object alive, for an object's handlers on
  // itself, which would otherwise make it own itself. Equal to bind() of the
  // same object and method.
  template <class T, class M>
  static Delegate bindBorrowed(T* obj, M method) {
    Delegate d;
    d.fn_ = [obj, method](A... a) -> R { return (obj->*method)(std::forward<A>(a)...); };
    d.id_ = CallableId::ofMethod(obj, method);
    return d;
  }

  // A delegate with an explicit identity (used to carry a Function's).
  static Delegate withId(std::function<R(A...)> fn, CallableId id) {
    Delegate d;
    d.fn_ = std::move(fn);
    d.id_ = id;
    return d;
  }

  R operator()(A... a) const { return fn_(std::forward<A>(a)...); }
  explicit operator bool() const noexcept { return static_cast<bool>(fn_); }
  bool operator==(const Delegate& o) const noexcept {
    return static_cast<bool>(fn_) == static_cast<bool>(o.fn_) && id_ == o.id_;
  }
  bool operator==(std::nullptr_t) const noexcept { return !fn_; }
  const CallableId& id() const noexcept { return id_; }

 private:
  std::function<R(A...)> fn_;
  CallableId id_;
};

namespace detail {
template <class M>
struct CallSignature;
template <class C, class R, class... A>
struct CallSignature<R (C::*)(A...) const> {
  using type = R(A...);
};
template <class C, class R, class... A>
struct CallSignature<R (C::*)(A...)> {
  using type = R(A...);
};
}  // namespace detail

// Wraps a lambda (or any callable with one call operator) once, giving it one
// identity: keep the result to add and later remove the same handler.
template <class F>
auto delegate(F f) {
  using Sig = typename detail::CallSignature<decltype(&F::operator())>::type;
  return Delegate<Sig>(std::move(f));
}

}  // namespace gx
