#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "runtime/Function.h"
#include "runtime/Object.h"
#include "runtime/Ref.h"

namespace gx::system::debug {

// How a log entry is shown: prefix, colour, size, emphasis, an error sound,
// whether it opens the console and a callback. The five shared styles are
// made when the class is registered, before any game code runs.
class LogStyle : public Object {
  GX_CLASS(LogStyle, Object)
 public:
  // Every argument is optional; an omitted one takes the NORMAL value.
  void construct(std::string prefix = "", std::string color = "FFFFFF", std::int32_t size = 12,
                 bool bold = false, bool italic = false, bool underlined = false,
                 std::optional<std::string> errorSound = std::nullopt, bool openConsole = false,
                 Ref<Function> callbackFunction = nullptr);

  // Makes the five shared styles afresh.
  static void initStatics();
  static void registerClass();

  static inline Ref<LogStyle> NORMAL;
  static inline Ref<LogStyle> WARNING;
  static inline Ref<LogStyle> ERROR;
  static inline Ref<LogStyle> NOTICE;
  static inline Ref<LogStyle> CONSOLE;

  // Put before the entry.
  std::string prefix;
  // Six hexadecimal digits.
  std::string color = "FFFFFF";
  std::int32_t size = 12;
  bool bold = false;
  bool italic = false;
  bool underlined = false;
  // Path of a sound without its extension, or none. Nothing plays it.
  std::optional<std::string> errorSound;
  bool openConsole = false;
  Ref<Function> callbackFunction;
};

}  // namespace gx::system::debug
