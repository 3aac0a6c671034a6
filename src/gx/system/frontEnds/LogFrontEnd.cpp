/*
 * Can take over the global trace hook and lead traces into the log's own operations, which are
 * empty here. construct saves the hook in force, and set_redirectTraces swaps Log::hook between
 * that one and a lambda calling processTraceData. That hands everything to the virtual advanced,
 * so an override there sees redirected traces.
 */
#include "gx/system/frontEnds/LogFrontEnd.h"
#include "runtime/ClassBuilder.h"

namespace gx::system::frontEnds {

void LogFrontEnd::construct() {
  _standardTraceFunction = Log::hook;
}

void LogFrontEnd::add(const Dynamic&) {}

void LogFrontEnd::warn(const Dynamic&) {}

void LogFrontEnd::error(const Dynamic&) {}

void LogFrontEnd::notice(const Dynamic&) {}

void LogFrontEnd::advanced(const Dynamic&, const Ref<debug::LogStyle>&, bool) {}

void LogFrontEnd::clear() {}

void LogFrontEnd::processTraceData(const Dynamic& value, const PosInfos* position) {
  // The value comes first: 5 traced with custom parameters 1 and 2 becomes [5, 1, 2].
  std::vector<Dynamic> data{value};
  if (position)
    data.insert(data.end(), position->customParams.begin(), position->customParams.end());
  advanced(Dynamic(make<Array>(std::move(data))), debug::LogStyle::NORMAL);
}

bool LogFrontEnd::set_redirectTraces(bool value) {
  if (value) {
    // The hook holds the front end: traces may come after GxG has let go.
    Ref<LogFrontEnd> self(this);
    Log::hook = [self](const Dynamic& v, const PosInfos* p) { self->processTraceData(v, p); };
  } else {
    // This overwrites whatever hook is in force now, even one installed after construct ran.
    Log::hook = _standardTraceFunction;
  }
  return redirectTraces = value;
}

void LogFrontEnd::registerClass() {
  ClassBuilder<LogFrontEnd>("gx.system.frontEnds.LogFrontEnd")
      .constructor<>()
      .property("redirectTraces", &LogFrontEnd::redirectTraces, &LogFrontEnd::set_redirectTraces)
      .method("add", &LogFrontEnd::add)
      .method("warn", &LogFrontEnd::warn)
      .method("error", &LogFrontEnd::error)
      .method("notice", &LogFrontEnd::notice)
      .method("advanced", &LogFrontEnd::advanced, {nullptr, false})
      .method("clear", &LogFrontEnd::clear);
}

}  // namespace gx::system::frontEnds
