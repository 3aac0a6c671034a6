#pragma once

#include "gx/interfaces/IGxDestroyable.h"
#include "runtime/Delegate.h"

namespace gx::interfaces {

// A signal of any arity, seen through the operations every arity shares. The
// listener type carries the arguments: a signal of two Ints is an
// IGxSignal<std::int32_t, std::int32_t>.
template <class... A>
class IGxSignal : public IGxDestroyable {
 public:
  using Listener = Delegate<void(A...)>;

  // Calls the registered listeners in registration order.
  virtual void dispatch(A... args) = 0;
  virtual void add(const Listener& listener) = 0;
  virtual void addOnce(const Listener& listener) = 0;
  virtual void remove(const Listener& listener) = 0;
  virtual void removeAll() = 0;
  virtual bool has(const Listener& listener) const = 0;
};

}  // namespace gx::interfaces
