#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Lib.h"

namespace {

using platform::Lib;

TEST(LibTest, OnlyWebAddressesAreOpened) {
  std::vector<std::string> opened;
  Lib::setUrlOpener([&](const std::string& url) {
    opened.push_back(url);
    return true;
  });
  struct Case {
    const char* url;
    bool ok;
  };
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

}  // namespace
