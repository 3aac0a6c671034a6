#pragma once

#include <utility>

#include "runtime/Ref.h"

namespace gx {

// The one way to create engine objects. Construction runs in two phases: the
// C++ constructor only sets field defaults, then construct(args...) runs the
// class's real constructor body on the finished object, so virtual calls in it
// reach the most derived overrides. A subclass's construct() calls its base's
// construct() first. Types without construct() are built by their C++
// constructor from the arguments.
template <class T, class... A>
Ref<T> make(A&&... args) {
  if constexpr (requires(T & t) { t.construct(std::forward<A>(args)...); }) {
    Ref<T> r(new T());
    r->construct(std::forward<A>(args)...);
    return r;
  } else {
    return Ref<T>(new T(std::forward<A>(args)...));
  }
}

}  // namespace gx
