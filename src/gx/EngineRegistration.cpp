#include "gx/EngineRegistration.h"

namespace gx {

void registerEngineClasses() {
  static bool done = false;
  if (done) return;
  done = true;
  // Each engine module adds its registration call here, bases before subclasses.
}

}  // namespace gx
