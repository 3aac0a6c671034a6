/*
 * Registers this window kind for creation by name, using the base's factory and argument parsing.
 */
#include "gx/system/debug/Watch.h"
#include "runtime/ClassBuilder.h"

namespace gx::system::debug {

void Watch::registerClass() {
  ClassBuilder<Watch>("gx.system.debug.Watch")
      .extends<Window>()
      .factory(Window::factoryFor<Watch>());
}

}  // namespace gx::system::debug
