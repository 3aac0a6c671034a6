/*
 * Gives an object's default text: its class's short name, or "Object" without a class.
 */
#include "gx/runtime/Object.h"

#include "gx/runtime/Class.h"

namespace gx {

std::string Object::toString() const {
  const Class* c = getClass();
  return c ? c->shortName() : "Object";
}

}  // namespace gx
