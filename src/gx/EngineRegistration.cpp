#include "gx/EngineRegistration.h"

#include "gx/GxBasic.h"

namespace gx {

void registerEngineClasses() {
  static bool done = false;
  if (done) return;
  done = true;
  // Each engine class adds its registration call here, bases before subclasses.
  GxBasic::registerClass();
}

}  // namespace gx
