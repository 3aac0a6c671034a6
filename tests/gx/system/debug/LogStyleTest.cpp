/*
 * Pins down the shared log styles, the defaults of a newly made style and the redirecting of
 * traces into the log. The styles are checked against a table, both through their static fields
 * and by name on the class, and NORMAL then serves as the yardstick for default construction. The
 * trace test captures standard output twice, once while redirected and once after switching back.
 */
#include "gx/system/debug/LogStyle.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "gx/GxGFrontEnds.h"
#include "gx/system/frontEnds/LogFrontEnd.h"
#include "runtime/Class.h"
#include "runtime/Dynamic.h"
#include "runtime/Log.h"
#include "runtime/Make.h"
#include "runtime/Object.h"
#include "runtime/Ref.h"

namespace gx::system::debug {

namespace {

// One expected style. It points to the static Ref instead of copying it, so the loop can check
// that the field is set before using it.
struct StyleRow {
  // Serves both as the label in failure messages and as the property name looked up on the class.
  const char* name;
  Ref<LogStyle>* style;
  std::string prefix;
  std::string color;
  bool bold;
  std::optional<std::string> errorSound;
  bool openConsole;
};

// Compares field by field, since two styles with equal contents are still different objects.
void expectSameStyle(const LogStyle& a, const LogStyle& b) {
  EXPECT_EQ(a.prefix, b.prefix);
  EXPECT_EQ(a.color, b.color);
  EXPECT_EQ(a.size, b.size);
  EXPECT_EQ(a.bold, b.bold);
  EXPECT_EQ(a.italic, b.italic);
  EXPECT_EQ(a.underlined, b.underlined);
  EXPECT_EQ(a.errorSound, b.errorSound);
  EXPECT_EQ(a.openConsole, b.openConsole);
  EXPECT_EQ(a.callbackFunction, b.callbackFunction);
}

}  // namespace

TEST(LogStyleTest, TheFiveSharedStylesHaveTheirPrefixesAndColours) {
  const std::string beep = "assets/sounds/beep";
  const StyleRow rows[] = {
      {"NORMAL", &LogStyle::NORMAL, "", "FFFFFF", false, std::nullopt, false},
      {"WARNING", &LogStyle::WARNING, "[WARNING] ", "FFFF00", true, beep, true},
      {"ERROR", &LogStyle::ERROR, "[ERROR] ", "FF0000", true, beep, true},
      {"NOTICE", &LogStyle::NOTICE, "[NOTICE] ", "008000", true, std::nullopt, false},
      {"CONSOLE", &LogStyle::CONSOLE, "&#62; ", "0000ff", true, std::nullopt, false},
  };
  for (const StyleRow& row : rows) {
    SCOPED_TRACE(row.name);
    // Stops here on a null style, which the next line would dereference.
    ASSERT_TRUE(*row.style);
    const LogStyle& s = **row.style;
    EXPECT_EQ(s.prefix, row.prefix);
    EXPECT_EQ(s.color, row.color);
    EXPECT_EQ(s.size, 12);
    EXPECT_EQ(s.bold, row.bold);
    EXPECT_FALSE(s.italic);
    EXPECT_FALSE(s.underlined);
    EXPECT_EQ(s.errorSound, row.errorSound);
    EXPECT_EQ(s.openConsole, row.openConsole);
    EXPECT_FALSE(s.callbackFunction);
    // The same style is reached by name on the class.
    EXPECT_EQ(getProperty(Dynamic(LogStyle::staticClass()), row.name).asObject(), &s);
  }
  // The prefix holds the entity as plain text: five characters for the sign and one space make 6.
  EXPECT_EQ(LogStyle::CONSOLE->prefix.size(), 6u);
}

TEST(LogStyleTest, AStyleMadeWithoutArgumentsIsNormal) {
  expectSameStyle(*make<LogStyle>(), *LogStyle::NORMAL);
  Ref<Object> byName = LogStyle::staticClass()->create({});
  expectSameStyle(*cast<LogStyle>(byName), *LogStyle::NORMAL);
  // An absent sound, an empty optional in C++, reads as null through the property.
  EXPECT_TRUE(getProperty(Dynamic(byName), "errorSound").isNull());
  // Arguments fill the fields in order; the others keep NORMAL's values.
  const std::vector<Dynamic> args{"> ", "123456", 20};
  Ref<LogStyle> custom = cast<LogStyle>(LogStyle::staticClass()->create(args));
  EXPECT_EQ(custom->prefix, "> ");
  EXPECT_EQ(custom->color, "123456");
  EXPECT_EQ(custom->size, 20);
  EXPECT_FALSE(custom->bold);
}

// The log's operations drop what they are given; traces redirected into it
// go no further, and switching back restores the standard trace.
TEST(LogFrontEndTest, RedirectedTracesWriteNothingUntilSwitchedBack) {
  frontEnds::LogFrontEnd& log = *GxG::log;
  EXPECT_FALSE(log.redirectTraces);
  // Capturing starts before the log operations, so the empty output covers them as well as the
  // hidden trace.
  testing::internal::CaptureStdout();
  log.add("a");
  log.warn("b");
  log.error("c");
  log.notice("d");
  log.advanced("e", LogStyle::ERROR, true);
  log.clear();
  // Set by name, which must switch the traces just as the setter called below does.
  setProperty(Dynamic(GxG::log), "redirectTraces", true);
  EXPECT_TRUE(log.redirectTraces);
  GX_TRACE("hidden", 1);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");

  // Reading the captured output ended the first capture, so a second one is needed.
  testing::internal::CaptureStdout();
  EXPECT_FALSE(log.set_redirectTraces(false));
  GX_TRACE("shown", 1);
  const std::string out = testing::internal::GetCapturedStdout();
  // Only the end of the line is matched, which leaves whatever the trace puts before the colon
  // open.
  EXPECT_NE(out.find(": shown,1\n"), std::string::npos) << out;
}

}  // namespace gx::system::debug
