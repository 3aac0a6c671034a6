/*
 * Turns a traced value and its optional source position into one line of text on standard output.
 * A trace goes to the replaceable hook, which starts as standardTrace; that takes its text from
 * formatOutput, adds the line break and flushes.
 */
#include "runtime/Log.h"

#include <algorithm>
#include <cstdio>

#include "runtime/Num.h"

namespace gx {

void Log::trace(const Dynamic& value, const PosInfos* position) {
  if (hook) hook(value, position);
}

std::string Log::formatOutput(const Dynamic& value, const PosInfos* position) {
  // Appended piece by piece: GCC 12 at -O3 warns wrongly about
  // `"," + text` (-Wrestrict).
  std::string line;
  if (position) {
    line.append(position->fileName).append(":");
    line.append(formatInt(position->lineNumber)).append(": ");
  }
  line.append(value.toString());
  if (position)
    for (const Dynamic& p : position->customParams) line.append(",").append(p.toString());
  return line;
}

void Log::standardTrace(const Dynamic& value, const PosInfos* position) {
  const std::string line = formatOutput(value, position) + "\n";
  std::fwrite(line.data(), 1, line.size(), stdout);
  std::fflush(stdout);
}

std::string_view Log::shortFileName(std::string_view path) {
  std::size_t cut = 0;
  for (std::string_view folder : {"src/", "tests/"}) {
    for (std::size_t at = path.find(folder); at != std::string_view::npos;
         at = path.find(folder, at + 1)) {
      // Only a whole folder name counts: "mysrc/a.cpp" stays uncut, while "/x/src/runtime/Log.cpp"
      // gives "runtime/Log.cpp". The max keeps the later cut of the two folder names.
      if (at == 0 || path[at - 1] == '/' || path[at - 1] == '\\')
        cut = std::max(cut, at + folder.size());
    }
  }
  return path.substr(cut);
}

}  // namespace gx
