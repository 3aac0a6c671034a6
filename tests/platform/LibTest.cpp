/*
 * Tests the process-wide services of Lib: opening web addresses, reporting fatal errors, the
 * clock, and the rule for opening a window without a display. Lib keeps the URL opener, clock mode
 * and arguments between calls, so each test that changes one puts back a neutral value before it
 * ends.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/Lib.h"
#include "runtime/Error.h"

namespace {

using platform::Lib;

TEST(LibTest, OnlyWebAddressesAreOpened) {
  std::vector<std::string> opened;
  // The opener stands in for a browser and holds a reference to the local `opened`, so it must be
  // reset before the test returns.
  Lib::setUrlOpener([&](const std::string& url) {
    opened.push_back(url);
    return true;
  });
  struct Case {
    const char* url;
    bool ok;
  };
  // The scheme matches in either case, but an address without one is refused, as is one with a
  // space or line break in it.
  const Case cases[] = {
      {"https://example.com/page?x=1", true},
      {"HTTP://example.com", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"example.com", false},
      {"https://example.com/a b", false},
      {"https://example.com/\n--flag", false},
      {"", false},
  };
  testing::internal::CaptureStderr();
  for (const auto& c : cases) EXPECT_EQ(Lib::getURL(c.url, "_blank"), c.ok) << c.url;
  testing::internal::GetCapturedStderr();
  // Refused addresses must never reach the opener, and accepted ones must arrive unchanged, in
  // order.
  EXPECT_EQ(opened,
            (std::vector<std::string>{"https://example.com/page?x=1", "HTTP://example.com"}));
  Lib::setUrlOpener(nullptr);
}

TEST(LibTest, FatalErrorWithoutDisplayGoesToStandardError) {
  testing::internal::CaptureStderr();
  Lib::showFatalError("Error", "something broke");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "Error: something broke\n");
}

TEST(LibTest, ManualClockMovesOnlyWhenAdvanced) {
  Lib::useManualClock(1000);
  EXPECT_EQ(Lib::getTimer(), 1000);
  Lib::advanceClock(16);
  EXPECT_EQ(Lib::getTimer(), 1016);
  Lib::useRealClock();
  EXPECT_GE(Lib::getTimer(), 0);
}

// Without a display SDL picks a driver that draws nowhere; a window opens
// there only when a run without a display was asked for.
TEST(LibTest, AWindowWithoutADisplayNeedsTheHeadlessAsk) {
  struct Case {
    const char* name;
    const char* env;  // KESTRANE_HEADLESS, null: unset
    std::vector<std::string> args;
    bool optionHeadless;
    bool opens;
  };
  // An empty variable and "0" count as not asking, and the argument needs its dashes: a bare
  // "headless" is ignored.
  const Case cases[] = {
      {"nothing asked", nullptr, {}, false, false},
      {"variable empty", "", {}, false, false},
      {"variable 0", "0", {}, false, false},
      {"other arguments", nullptr, {"-livereload", "headless"}, false, false},
      {"variable 1", "1", {}, false, true},
      {"argument", nullptr, {"-livereload", "--headless"}, false, true},
      {"caller's option", nullptr, {}, true, true},
  };
  // Copied into a string because the setenv calls below may invalidate the pointer getenv
  // returned.
  std::optional<std::string> saved;
  if (const char* v = std::getenv("KESTRANE_HEADLESS")) saved = v;
  for (const char* driver : {"dummy", "offscreen"}) {
    setenv("SDL_VIDEODRIVER", driver, 1);
    for (const Case& c : cases) {
      // A window on the off-screen driver may load the system's GL
      // libraries, whose allocations the leak check would report; the
      // refusals there open nothing.
      if (c.opens && std::string(driver) == "offscreen") continue;
      SCOPED_TRACE(std::string(driver) + ", " + c.name);
      if (c.env)
        setenv("KESTRANE_HEADLESS", c.env, 1);
      else
        unsetenv("KESTRANE_HEADLESS");
      // Set for each case, so that one case's --headless does not carry over to the next.
      Lib::setArgs(c.args);
      platform::WindowOptions o;
      o.width = 32;
      o.height = 32;
      o.headless = c.optionHeadless;
      try {
        Lib::init(o);
        // Reached only when init did not throw; the catch checks the opposite outcome.
        EXPECT_TRUE(c.opens);
        Lib::shutdown();
      } catch (const gx::Error& e) {
        EXPECT_FALSE(c.opens) << e.what();
        const std::string why = e.what();
        // rfind with position 0 matches only at the start, so this is a prefix test.
        EXPECT_EQ(why.rfind("No display found", 0), 0u) << why;
        EXPECT_NE(why.find("--headless"), std::string::npos) << why;
        EXPECT_NE(why.find("KESTRANE_HEADLESS=1"), std::string::npos) << why;
        EXPECT_EQ(why.find('\n'), std::string::npos) << why;
        // A refused init must leave no half-made stage behind.
        EXPECT_EQ(Lib::stage(), nullptr);
      }
    }
  }
  Lib::setArgs({});
  // Leaves the dummy driver selected for whatever runs later in this process.
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  if (saved)
    setenv("KESTRANE_HEADLESS", saved->c_str(), 1);
  else
    unsetenv("KESTRANE_HEADLESS");
}

}  // namespace
