#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "gx/interfaces/IGxDestroyable.h"
#include "gx/interfaces/IGxSignal.h"
#include "runtime/Delegate.h"
#include "runtime/Error.h"
#include "runtime/Make.h"
#include "runtime/Object.h"
#include "runtime/Ref.h"

namespace gx::util {

// One registration of a listener on a signal; owned by the signal whose list
// holds it.
template <class... A>
class GxSignalHandler : public Object, public interfaces::IGxDestroyable {
  GX_CLASS(GxSignalHandler, Object)
 public:
  using Listener = Delegate<void(A...)>;

  void construct(Listener l = nullptr, bool once = false) {
    listener = std::move(l);
    dispatchOnce = once;
  }

  // Clears the listener. A handler destroyed from inside its own call keeps
  // the callable until the call returns, since the callable is still running.
  void destroy() override {
    if (calls_ > 0)
      clearAfterCall_ = true;
    else
      listener = nullptr;
  }

  void call(A... args) {
    struct Guard {
      GxSignalHandler* h;
      ~Guard() {
        if (--h->calls_ == 0 && h->clearAfterCall_) {
          h->clearAfterCall_ = false;
          h->listener = nullptr;
        }
      }
    } guard{this};
    ++calls_;
    listener(args...);
  }

  Listener listener;
  // Remove after the next dispatch.
  bool dispatchOnce = false;

 private:
  int calls_ = 0;
  bool clearAfterCall_ = false;
};

// The handler list and every operation except the arity's own dispatch name.
template <class... A>
class GxSignalBase : public Object, public interfaces::IGxSignal<A...> {
  GX_CLASS(GxSignalBase, Object)
 public:
  using Listener = Delegate<void(A...)>;
  using Handler = GxSignalHandler<A...>;

  void construct() {}

  void add(const Listener& listener) override {
    if (listener) registerListener(listener, false);
  }
  void addOnce(const Listener& listener) override {
    if (listener) registerListener(listener, true);
  }

  void remove(const Listener& listener) override {
    if (!listener) return;
    for (auto it = _handlers.begin(); it != _handlers.end(); ++it) {
      if ((*it)->listener == listener) {
        Ref<Handler> h = std::move(*it);
        _handlers.erase(it);
        h->destroy();
        return;
      }
    }
  }

  // Destroys the handlers from the last registered to the first.
  void removeAll() override {
    while (!_handlers.empty()) {
      Ref<Handler> h = std::move(_handlers.back());
      _handlers.pop_back();
      h->destroy();
    }
  }

  bool has(const Listener& listener) const override {
    return listener && getHandler(listener) != nullptr;
  }

  // Finishes the signal: its handlers are gone and later registrations are
  // ignored.
  void destroy() override {
    removeAll();
    _finished = true;
  }
  bool finished() const noexcept { return _finished; }

  // Walks the live list by position: a handler added by a listener is called
  // in the same dispatch, and removeAll or destroy from a listener ends it.
  void dispatch(A... args) override {
    Ref<const Object> keepSignal(this);
    std::size_t i = 0;
    while (i < _handlers.size()) {
      Ref<Handler> h = _handlers[i];
      h->call(args...);
      if (h->dispatchOnce)
        remove(h->listener);  // the next handler moves into this position
      else
        ++i;
    }
  }

  Handler* registerListener(const Listener& listener, bool once = false) {
    if (_finished) return nullptr;
    if (Handler* found = getHandler(listener)) {
      if (found->dispatchOnce != once)
        throw Error(
            "You cannot addOnce() then add() the same listener without removing the relationship "
            "first.");
      return found;
    }
    _handlers.push_back(make<Handler>(listener, once));
    return _handlers.back().get();
  }

  Handler* getHandler(const Listener& listener) const {
    for (const Ref<Handler>& h : _handlers)
      if (h->listener == listener) return h.get();
    return nullptr;
  }

  // Registration order.
  const std::vector<Ref<Handler>>& handlers() const noexcept { return _handlers; }

 protected:
  std::vector<Ref<Handler>> _handlers;
  bool _finished = false;
};

class GxSignal0 : public GxSignalBase<> {
  GX_CLASS(GxSignal0, GxSignalBase<>)
 public:
  void dispatch0() { dispatch(); }
};

template <class P1>
class GxSignal1 : public GxSignalBase<P1> {
  using Base_ = GxSignalBase<P1>;
  GX_CLASS(GxSignal1, Base_)
 public:
  void dispatch1(P1 a) { this->dispatch(a); }
};

template <class P1, class P2>
class GxSignal2 : public GxSignalBase<P1, P2> {
  using Base_ = GxSignalBase<P1, P2>;
  GX_CLASS(GxSignal2, Base_)
 public:
  void dispatch2(P1 a, P2 b) { this->dispatch(a, b); }
};

template <class P1, class P2, class P3>
class GxSignal3 : public GxSignalBase<P1, P2, P3> {
  using Base_ = GxSignalBase<P1, P2, P3>;
  GX_CLASS(GxSignal3, Base_)
 public:
  void dispatch3(P1 a, P2 b, P3 c) { this->dispatch(a, b, c); }
};

template <class P1, class P2, class P3, class P4>
class GxSignal4 : public GxSignalBase<P1, P2, P3, P4> {
  using Base_ = GxSignalBase<P1, P2, P3, P4>;
  GX_CLASS(GxSignal4, Base_)
 public:
  void dispatch4(P1 a, P2 b, P3 c, P4 d) { this->dispatch(a, b, c, d); }
};

namespace detail {
template <class... A>
struct SignalOfArity;
template <>
struct SignalOfArity<> {
  using type = GxSignal0;
};
template <class P1>
struct SignalOfArity<P1> {
  using type = GxSignal1<P1>;
};
template <class P1, class P2>
struct SignalOfArity<P1, P2> {
  using type = GxSignal2<P1, P2>;
};
template <class P1, class P2, class P3>
struct SignalOfArity<P1, P2, P3> {
  using type = GxSignal3<P1, P2, P3>;
};
template <class P1, class P2, class P3, class P4>
struct SignalOfArity<P1, P2, P3, P4> {
  using type = GxSignal4<P1, P2, P3, P4>;
};
}  // namespace detail

template <class Sig>
class GxTypedSignal;

// A signal handle typed by its listener: constructing one makes a new signal
// of the listener's arity (0 to 4 parameters; more do not compile).
template <class... A>
class GxTypedSignal<void(A...)> {
 public:
  using Listener = Delegate<void(A...)>;
  using Signal = typename detail::SignalOfArity<A...>::type;

  GxTypedSignal() : signal_(make<Signal>()) {}

  void add(const Listener& listener) const { signal_->add(listener); }
  void addOnce(const Listener& listener) const { signal_->addOnce(listener); }
  void remove(const Listener& listener) const { signal_->remove(listener); }
  void removeAll() const { signal_->removeAll(); }
  bool has(const Listener& listener) const { return signal_->has(listener); }
  void dispatch(A... args) const { signal_->dispatch(args...); }
  void destroy() const { signal_->destroy(); }

  Signal* signal() const noexcept { return signal_.get(); }

 private:
  Ref<Signal> signal_;
};

// The signal whose listeners take no arguments.
using GxSignal = GxTypedSignal<void()>;

// Registers the signal classes for access by name: GxSignal0 and, for one to
// four arguments, the forms whose arguments are dynamic values.
void registerSignalClasses();

}  // namespace gx::util
