#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/Dynamic.h"

namespace gx {

// Where a trace statement stands in the source. customParams holds the
// extra values given after the traced one; empty when there are none.
struct PosInfos {
  std::string fileName;
  std::int32_t lineNumber = 0;
  std::string className;
  std::string methodName;
  std::vector<Dynamic> customParams;
};

// The program-wide trace hook: every trace statement (GX_TRACE) hands its
// value and source position to the function in force. At start that is the
// standard trace function, which writes one line to the standard output:
// "file:line: value" followed by "," and the text of each custom parameter.
// The log front end can swap the hook to take traces in.
class Log {
 public:
  using TraceFunction = std::function<void(const Dynamic& value, const PosInfos* position)>;

  Log() = delete;

  // Calls the hook in force; a null position is allowed.
  static void trace(const Dynamic& value, const PosInfos* position = nullptr);
  // The line the standard trace function writes, without its line break.
  static std::string formatOutput(const Dynamic& value, const PosInfos* position);
  static void standardTrace(const Dynamic& value, const PosInfos* position);

  // The path after its last "src/" or "tests/" folder, so that lines do not
  // depend on where the sources were checked out.
  static std::string_view shortFileName(std::string_view path);

  template <class V, class... P>
  static void traceAt(const char* file, std::int32_t line, const char* function, const V& value,
                      const P&... params) {
    PosInfos position{std::string(shortFileName(file)), line, "", function, {}};
    if constexpr (sizeof...(P) > 0) position.customParams = {Dynamic(params)...};
    trace(Dynamic(value), &position);
  }

  // The hook in force; an empty function silences every trace.
  static inline TraceFunction hook = &Log::standardTrace;
};

}  // namespace gx

// A trace statement: GX_TRACE(value) or GX_TRACE(value, extra, ...).
#define GX_TRACE(...) ::gx::Log::traceAt(__FILE__, __LINE__, __func__, __VA_ARGS__)
