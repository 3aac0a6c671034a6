/*
 * Guards a stored callable with an argument count check before each call.
 */
#include "runtime/Function.h"

#include "runtime/Make.h"

namespace gx {

Function::Function(Body body, int arity, int required, CallableId id)
    : body_(std::move(body)), arity_(arity), required_(required < 0 ? arity : required), id_(id) {}

Dynamic Function::call(Args args) const {
  const int n = static_cast<int>(args.size());
  // A negative arity skips both checks. With arity 3 and required 1, no arguments reports 1 and
  // four report 3.
  if (arity_ >= 0 && (n > arity_ || n < required_))
    throw ArgumentCountError(n > arity_ ? arity_ : required_, n);
  return body_(args);
}

Ref<Function> makeFunction(Function::Body body, int arity) {
  return make<Function>(std::move(body), arity, arity < 0 ? 0 : arity);
}

}  // namespace gx
