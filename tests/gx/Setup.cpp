#include "gx/EngineRegistration.h"

void kestraneTestSetup() {
  gx::registerEngineClasses();
}
