/*
 * Supplies empty bodies for the watch calls, so code that makes them runs with no effect, and
 * registers them by name. The parameters are unnamed because nothing reads them.
 */
#include "gx/system/frontEnds/WatchFrontEnd.h"
#include "runtime/ClassBuilder.h"

namespace gx::system::frontEnds {

void WatchFrontEnd::add(const Dynamic&, const std::string&, const std::string&) {}

void WatchFrontEnd::remove(const Dynamic&, const std::string&) {}

void WatchFrontEnd::addQuick(const std::string&, const Dynamic&) {}

void WatchFrontEnd::removeQuick(const std::string&) {}

void WatchFrontEnd::addMouse() {}

void WatchFrontEnd::removeMouse() {}

void WatchFrontEnd::registerClass() {
  // The default listed for add repeats the header's default for displayName, so change both
  // together.
  ClassBuilder<WatchFrontEnd>("gx.system.frontEnds.WatchFrontEnd")
      .constructor<>()
      .method("add", &WatchFrontEnd::add, {""})
      .method("remove", &WatchFrontEnd::remove)
      .method("addQuick", &WatchFrontEnd::addQuick)
      .method("removeQuick", &WatchFrontEnd::removeQuick)
      .method("addMouse", &WatchFrontEnd::addMouse)
      .method("removeMouse", &WatchFrontEnd::removeMouse);
}

}  // namespace gx::system::frontEnds
