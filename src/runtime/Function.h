#pragma once

#include <functional>

#include "runtime/CallableId.h"
#include "runtime/Delegate.h"
#include "runtime/Dynamic.h"
#include "runtime/Object.h"

namespace gx {

// A callable dynamic value: a function of dynamic arguments with a known
// number of parameters, of which the trailing ones may be optional. Calls with
// too many or too few arguments throw ArgumentCountError; omitted optional
// arguments are filled in by the body.
class Function : public Object {
 public:
  using Body = std::function<Dynamic(Args)>;

  // arity -1 accepts any number of arguments.
  Function(Body body, int arity, int required = -1, CallableId id = CallableId::fresh());

  Dynamic call(Args args) const;
  Dynamic operator()(Args args) const { return call(args); }
  int arity() const noexcept { return arity_; }
  int required() const noexcept { return required_; }
  const CallableId& id() const noexcept { return id_; }
  bool sameAs(const Function& o) const noexcept { return id_ == o.id_; }
  std::string toString() const override { return "<function>"; }

 private:
  Body body_;
  int arity_;
  int required_;
  CallableId id_;
};

// A function of dynamic arguments, any count.
Ref<Function> makeFunction(Function::Body body, int arity = -1);

// Dynamic Function values cross into typed delegates keeping their identity.
template <class R, class... A>
struct Convert<Delegate<R(A...)>> {
  static Delegate<R(A...)> from(const Dynamic& d) {
    if (d.isNull()) return nullptr;
    Function* f = d.asFunction();
    if (!f) throwTypeMismatch(d, "Function");
    Ref<Function> keep(f);
    return Delegate<R(A...)>::withId(
        [keep](A... a) -> R {
          Dynamic argv[] = {Dynamic(), Convert<std::remove_cvref_t<A>>::to(a)...};
          Dynamic r = keep->call(Args(argv + 1, sizeof...(A)));
          if constexpr (!std::is_void_v<R>) return Convert<R>::from(r);
        },
        f->id());
  }
  static Dynamic to(const Delegate<R(A...)>& dl) {
    if (!dl) return Dynamic();
    return Dynamic(make<Function>(
        [dl](Args args) -> Dynamic { return invoke(dl, args, std::index_sequence_for<A...>{}); },
        static_cast<int>(sizeof...(A)), static_cast<int>(sizeof...(A)), dl.id()));
  }

 private:
  template <size_t... I>
  static Dynamic invoke(const Delegate<R(A...)>& dl, Args args, std::index_sequence<I...>) {
    if constexpr (std::is_void_v<R>) {
      dl(Convert<std::remove_cvref_t<A>>::from(args[I])...);
      return Dynamic();
    } else {
      return Convert<R>::to(dl(Convert<std::remove_cvref_t<A>>::from(args[I])...));
    }
  }
};

}  // namespace gx
