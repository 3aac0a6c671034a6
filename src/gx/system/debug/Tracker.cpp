/*
 * Registers the window kind under its name, with a factory that Window supplies.
 */
#include "gx/system/debug/Tracker.h"
#include "runtime/ClassBuilder.h"

namespace gx::system::debug {

void Tracker::registerClass() {
  ClassBuilder<Tracker>("gx.system.debug.Tracker")
      .extends<Watch>()
      .factory(Window::factoryFor<Tracker>());
}

}  // namespace gx::system::debug
