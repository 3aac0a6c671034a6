/*
 * Builds log styles and keeps the shared ones that other code refers to by name. Registration does
 * two things besides describing the class: it hooks the rebuilding of the shared styles into the
 * engine's resets and builds them once itself. Since a rebuild makes new objects, changes made to
 * a shared style do not outlive a reset.
 */
#include "gx/system/debug/LogStyle.h"
#include "gx/system/EngineStart.h"
#include "runtime/ClassBuilder.h"

#include <utility>

namespace gx::system::debug {

void LogStyle::construct(std::string prefix_, std::string color_, std::int32_t size_, bool bold_,
                         bool italic_, bool underlined_, std::optional<std::string> errorSound_,
                         bool openConsole_, Ref<Function> callbackFunction_) {
  prefix = std::move(prefix_);
  color = std::move(color_);
  size = size_;
  bold = bold_;
  italic = italic_;
  underlined = underlined_;
  errorSound = std::move(errorSound_);
  openConsole = openConsole_;
  callbackFunction = std::move(callbackFunction_);
}

// Each static gets a new object, so a reference kept from before a reset no longer equals the
// current style.
void LogStyle::initStatics() {
  const std::string beep = "assets/sounds/beep";
  // Without arguments every default of construct applies: white, size 12, no emphasis, no sound.
  NORMAL = make<LogStyle>();
  WARNING = make<LogStyle>("[WARNING] ", "FFFF00", 12, true, false, false, beep, true);
  ERROR = make<LogStyle>("[ERROR] ", "FF0000", 12, true, false, false, beep, true);
  // Arguments left off the end take their defaults, so a notice is bold but has no sound and does
  // not open the console.
  NOTICE = make<LogStyle>("[NOTICE] ", "008000", 12, true);
  // The console prefix is the markup entity for ">" and a blank.
  CONSOLE = make<LogStyle>("&#62; ", "0000ff", 12, true);
}

void LogStyle::registerClass() {
  // The class-wide state this class keeps, put back at start-up and game reset.
  system::EngineStart::addModuleReset(&initStatics);
  // The nine defaults repeat those in the header, which calls by name cannot see; change both
  // together.
  ClassBuilder<LogStyle>("gx.system.debug.LogStyle")
      .constructor<std::string, std::string, std::int32_t, bool, bool, bool,
                   std::optional<std::string>, bool, Ref<Function>>(
          {"", "FFFFFF", 12, false, false, false, nullptr, false, nullptr})
      .field("prefix", &LogStyle::prefix)
      .field("color", &LogStyle::color)
      .field("size", &LogStyle::size)
      .field("bold", &LogStyle::bold)
      .field("italic", &LogStyle::italic)
      .field("underlined", &LogStyle::underlined)
      .field("errorSound", &LogStyle::errorSound)
      .field("openConsole", &LogStyle::openConsole)
      .field("callbackFunction", &LogStyle::callbackFunction)
      .staticField("NORMAL", &NORMAL)
      .staticField("WARNING", &WARNING)
      .staticField("ERROR", &ERROR)
      .staticField("NOTICE", &NOTICE)
      .staticField("CONSOLE", &CONSOLE);
  // Built here as well, so the styles exist once registration is over without waiting for a reset.
  initStatics();
}

}  // namespace gx::system::debug
