#include "game/Registration.h"

#include "gx/EngineRegistration.h"

namespace game {

void registerGameClasses() {
  static bool done = false;
  if (done) return;
  done = true;
  gx::registerEngineClasses();
}

}  // namespace game
