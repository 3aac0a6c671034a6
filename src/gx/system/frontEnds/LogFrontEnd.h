#pragma once

#include "gx/system/debug/LogStyle.h"
#include "runtime/Dynamic.h"
#include "runtime/Log.h"
#include "runtime/Object.h"
#include "runtime/Ref.h"

namespace gx::system::frontEnds {

// The engine's log, GxG::log. The program has no log window, so the logging
// operations drop what they are given; what reaches an output is the trace
// hook's standard output, unless traces are redirected here (where they go
// no further either). The operations are virtual so that a log window (or a
// test) can stand in as GxG::log.
class LogFrontEnd : public Object {
  GX_CLASS(LogFrontEnd, Object)
 public:
  // Keeps the trace hook in force as the one to put back.
  void construct();

  virtual void add(const Dynamic& data);
  virtual void warn(const Dynamic& data);
  virtual void error(const Dynamic& data);
  virtual void notice(const Dynamic& data);
  virtual void advanced(const Dynamic& data, const Ref<debug::LogStyle>& style = nullptr,
                        bool once = false);
  virtual void clear();
  // The log's own trace hook: gathers the value and the custom parameters,
  // which go no further.
  void processTraceData(const Dynamic& value, const PosInfos* position);
  // True makes processTraceData the trace hook; false puts back the hook
  // that was in force when the front end was made.
  bool set_redirectTraces(bool value);

  static void registerClass();

  bool redirectTraces = false;
  Log::TraceFunction _standardTraceFunction;
};

}  // namespace gx::system::frontEnds
