#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "runtime/Class.h"
#include "runtime/Dynamic.h"
#include "runtime/Ref.h"
#include "runtime/StringMap.h"

namespace gx::system::debug {

// Helpers of a debug command console: calling a function with an argument
// list (forgiving surplus arguments), finding a command by one of its names,
// listing a class's own fields, reading console text as a Bool and resolving
// a dotted path to an object and a field name. Errors go to GxG::log's
// error (which drops them) and show in the result.
//
// Only code calls these: no input, file or network reaches them. They are
// registered by name as static functions of "gx.system.debug.ConsoleUtil".
class ConsoleUtil {
 public:
  ConsoleUtil() = delete;

  // Calls the function (no receiver) with the arguments; true when it ran.
  // A call with too many arguments is made again with as many as the
  // function takes; too few is reported and gives false. Every other error
  // passes on.
  static bool callFunction(const Dynamic& function, const std::vector<Dynamic>& arguments);
  // The first command whose "aliases" list holds the name; null when none.
  static Dynamic findCommand(const std::string& alias, const std::vector<Dynamic>& commands);
  // The instance fields of the class without those of its n-th and higher
  // ancestors: n = 0 gives what the class adds to its base; a negative n
  // gives every field.
  static std::vector<std::string> getInstanceFieldsAdvanced(const Class* type, std::int32_t n = 0);
  // Hands the value to the log in the console style.
  static void log(const Dynamic& text);
  // "true" and "false" exactly; anything else is none.
  static std::optional<bool> parseBool(const std::string& text);
  // A record {object, variableName}: the object reached by reading every
  // part of the path but the last from start, and the last part. Null, after
  // reporting, when start is no object or a part cannot be read. A path
  // without a dot gives start unchecked.
  static Dynamic resolveObjectAndVariable(const std::string& path, const Dynamic& start);
  // The same, starting at the object stored under the path's first part.
  static Dynamic resolveObjectAndVariableFromMap(const std::string& path,
                                                 const Ref<StringMap>& objects);

  static void registerClass();
};

}  // namespace gx::system::debug
