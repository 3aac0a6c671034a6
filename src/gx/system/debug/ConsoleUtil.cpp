/*
 * Backs a debug console with stateless helpers that work on dynamic values. A dotted path is split
 * at its dots and walked one property at a time, and the walk ends one part early so that the
 * caller gets an owner and a name it can read or write. The variant that takes a map only picks
 * the starting object and leaves the rest to the same walk. Failures the helpers handle themselves
 * are reported to the log and answered with false or null.
 */
#include "gx/system/debug/ConsoleUtil.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>

#include "gx/GxGFrontEnds.h"
#include "gx/system/debug/LogStyle.h"
#include "gx/system/frontEnds/LogFrontEnd.h"
#include "gx/util/GxStringUtil.h"
#include "runtime/Array.h"
#include "runtime/Class.h"
#include "runtime/ClassBuilder.h"
#include "runtime/Dynamic.h"
#include "runtime/Error.h"
#include "runtime/Make.h"
#include "runtime/Num.h"
#include "runtime/Object.h"
#include "runtime/Record.h"
#include "runtime/Ref.h"

namespace gx::system::debug {

namespace {

// With no log set the message is dropped, so the helpers also work without one.
void reportError(const std::string& message) {
  if (GxG::log) GxG::log->error(Dynamic(message));
}

// Empty parts are kept: "a..b" gives "a", "" and "b", and a text without the separator gives
// itself. The result therefore has at least one part, which the path walk relies on when it takes
// the last one.
std::vector<std::string> split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (std::size_t at = text.find(separator); at != std::string::npos;
       at = text.find(separator, start)) {
    parts.push_back(text.substr(start, at - start));
    start = at + 1;
  }
  parts.push_back(text.substr(start));
  return parts;
}

// Messages are appended piece by piece: GCC 12 at -O3 warns wrongly about
// `"'" + text` (-Wrestrict).
std::string message(std::initializer_list<std::string_view> pieces) {
  std::string text;
  for (std::string_view piece : pieces) text.append(piece);
  return text;
}

// The short class name of a value, "null" for anything that has no class.
std::string shortClassName(const Dynamic& value) {
  // The name stays empty for a value that is neither a class nor an object, such as a number, and
  // the last line turns that into "null".
  std::string name;
  if (const Class* c = value.asClass())
    name = util::GxStringUtil::getClassName(c, true);
  else if (const Object* o = value.asObject())
    name = util::GxStringUtil::getClassName(o, true);
  return name.empty() ? "null" : name;
}

Dynamic resolved(const Dynamic& object, const std::string& variableName) {
  return Dynamic(make<Record>(std::initializer_list<std::pair<std::string, Dynamic>>{
      {"object", object}, {"variableName", variableName}}));
}

}  // namespace

bool ConsoleUtil::callFunction(const Dynamic& function, const std::vector<Dynamic>& arguments) {
  try {
    function.call(arguments);
    return true;
  } catch (const ArgumentCountError& e) {
    const auto passed = static_cast<std::int32_t>(arguments.size());
    // With three arguments for a function that takes two, expected is 2 and the call is repeated
    // with the first two. This second call runs outside the try block, so whatever it throws
    // reaches the caller.
    if (e.expected < passed) {
      function.call(Args(arguments.data(), static_cast<std::size_t>(e.expected)));
      return true;
    }
    reportError(message({"Invalid number or parameters: ", formatInt(e.expected), " expected, ",
                         formatInt(passed), " passed"}));
    return false;
  }
}

Dynamic ConsoleUtil::findCommand(const std::string& alias, const std::vector<Dynamic>& commands) {
  for (const Dynamic& command : commands) {
    const Array* aliases = getProperty(command, "aliases").asArray();
    // A command without a list of aliases is passed over and does not end the search.
    if (!aliases) continue;
    for (const Dynamic& name : aliases->items)
      if (name.isString() && name.asString() == alias) return command;
  }
  return Dynamic();
}

// Starts from the class's full field list and takes out the names that belong to the more distant
// ancestors.
std::vector<std::string> ConsoleUtil::getInstanceFieldsAdvanced(const Class* type, std::int32_t n) {
  if (!type) return {};
  std::vector<std::string> fields = type->fieldNames();
  if (n < 0) return fields;
  std::vector<const Class*> ancestors;
  for (const Class* c = type->base(); c; c = c->base()) ancestors.push_back(c);
  // Collected from the nearest base upwards, then reversed so that index 0 is the root and the
  // ancestors to strip come first.
  std::reverse(ancestors.begin(), ancestors.end());
  const auto depth = static_cast<std::int32_t>(ancestors.size());
  // With three ancestors, n = 1 strips the two nearest the root and keeps the direct base's
  // fields. The min stops the count from going negative: n = 5 strips none.
  const std::int32_t strip = depth - std::min(depth, n);
  for (std::int32_t i = 0; i < strip; ++i) {
    for (const std::string& name : ancestors[static_cast<std::size_t>(i)]->fieldNames()) {
      auto it = std::find(fields.begin(), fields.end(), name);
      // A name that an earlier ancestor already removed is not found again and is skipped.
      if (it != fields.end()) fields.erase(it);
    }
  }
  return fields;
}

void ConsoleUtil::log(const Dynamic& text) {
  // The value is wrapped in a list of one item, the form in which it is handed to advanced.
  if (GxG::log)
    GxG::log->advanced(Dynamic(make<Array>(std::vector<Dynamic>{text})), LogStyle::CONSOLE);
}

std::optional<bool> ConsoleUtil::parseBool(const std::string& text) {
  if (text == "true") return true;
  if (text == "false") return false;
  return std::nullopt;
}

Dynamic ConsoleUtil::resolveObjectAndVariable(const std::string& path, const Dynamic& start) {
  const std::vector<std::string> parts = split(path, '.');
  if (parts.size() == 1) return resolved(start, path);
  if (!start.isObject() && !start.isClass()) {
    reportError(message({"'", shortClassName(start), "' is not a valid Object"}));
    return Dynamic();
  }
  Dynamic current = start;
  // For "player.pos.x" this reads player, then pos, and stops; the result pairs the pos object
  // with "x". The last part is not looked up here, so a wrong final name goes unnoticed until it
  // is used.
  for (std::size_t i = 0; i + 1 < parts.size(); ++i) {
    try {
      // When the read throws, current still holds the object that was asked, so the report names
      // the right class.
      current = getProperty(current, parts[i]);
    } catch (const Error&) {
      reportError(
          message({"'", shortClassName(current), "' does not have a field '", parts[i], "'"}));
      return Dynamic();
    }
  }
  return resolved(current, parts.back());
}

Dynamic ConsoleUtil::resolveObjectAndVariableFromMap(const std::string& path,
                                                     const Ref<StringMap>& objects) {
  const std::size_t dot = path.find('.');
  // For "player.pos.x" the key is "player" and the remaining path "pos.x". Without a dot, find
  // gives npos and substr takes the whole path as the key.
  const std::string first = path.substr(0, dot);
  const std::string rest = dot == std::string::npos ? std::string() : path.substr(dot + 1);
  return resolveObjectAndVariable(rest, objects ? objects->get(first) : Dynamic());
}

void ConsoleUtil::registerClass() {
  // A member function pointer carries no default arguments, so the default for n is given again
  // here and has to match the header.
  ClassBuilder<ConsoleUtil>("gx.system.debug.ConsoleUtil")
      .staticMethod("callFunction", &ConsoleUtil::callFunction)
      .staticMethod("findCommand", &ConsoleUtil::findCommand)
      .staticMethod("getInstanceFieldsAdvanced", &ConsoleUtil::getInstanceFieldsAdvanced, {0})
      .staticMethod("log", &ConsoleUtil::log)
      .staticMethod("parseBool", &ConsoleUtil::parseBool)
      .staticMethod("resolveObjectAndVariable", &ConsoleUtil::resolveObjectAndVariable)
      .staticMethod("resolveObjectAndVariableFromMap",
                    &ConsoleUtil::resolveObjectAndVariableFromMap);
}

}  // namespace gx::system::debug
