/*
 * Empty bodies stand behind the registration calls, so a command, object or function passed in
 * here is neither kept nor called.
 */
#include "gx/system/frontEnds/ConsoleFrontEnd.h"
#include "runtime/ClassBuilder.h"

namespace gx::system::frontEnds {

void ConsoleFrontEnd::construct() {
  autoPause = true;
}

void ConsoleFrontEnd::addCommand(const std::vector<std::string>&, const Ref<Function>&,
                                 const std::string&, const std::string&, std::int32_t,
                                 std::int32_t) {}

void ConsoleFrontEnd::registerObject(const std::string&, const Dynamic&) {}

void ConsoleFrontEnd::registerFunction(const std::string&, const Ref<Function>&) {}

void ConsoleFrontEnd::registerClass() {
  // A member pointer does not carry C++ default arguments, so addCommand's last four are repeated
  // here and must match the header: two empty strings, 0 and -1.
  ClassBuilder<ConsoleFrontEnd>("gx.system.frontEnds.ConsoleFrontEnd")
      .constructor<>()
      .field("autoPause", &ConsoleFrontEnd::autoPause)
      .method("addCommand", &ConsoleFrontEnd::addCommand, {"", "", 0, -1})
      .method("registerObject", &ConsoleFrontEnd::registerObject)
      .method("registerFunction", &ConsoleFrontEnd::registerFunction);
}

}  // namespace gx::system::frontEnds
