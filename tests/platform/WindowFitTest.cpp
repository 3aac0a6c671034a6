/*
 * Checks, along one axis, where a window ends up when it is fitted to a display. Each Span row
 * gives a position and size, the display's start and length, and the expected position; the suite
 * turns the rows into separately named cases that all run the same single comparison.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

#include "platform/WindowFit.h"

namespace {

using platform::WindowFit;

struct Span {
  const char* name;
  std::int32_t pos, size, areaPos, areaSize, placed;
};

// Makes a failure report show the row's name where gtest would otherwise dump the raw bytes of the
// struct.
void PrintTo(const Span& s, std::ostream* os) {
  *os << s.name;
}

class KeepInsideTest : public ::testing::TestWithParam<Span> {};

// A window that grew past the display's edge comes back inside, moved no
// more than that needs.
TEST_P(KeepInsideTest, AWindowIsMovedOnlyAsFarAsItMustToStayOnTheDisplay) {
  const Span& s = GetParam();
  EXPECT_EQ(WindowFit::keepInside(s.pos, s.size, s.areaPos, s.areaSize), s.placed);
}

// For "SecondDisplay" the area runs from 1280 to 1280 + 1920 = 3200, and the window would end at
// 2400 + 1280 = 3680, so it moves back to 3200 - 1280 = 1920. A window larger than the area cannot
// fit, so its start is aligned with the area's start.
INSTANTIATE_TEST_SUITE_P(Spans, KeepInsideTest,
                         ::testing::Values(Span{"Inside", 100, 640, 0, 1280, 100},
                                           Span{"RunsOffTheRight", 960, 1280, 0, 1920, 640},
                                           Span{"GrowsPastTheBottom", 180, 1080, 0, 1200, 120},
                                           Span{"ExactlyFills", 0, 1280, 0, 1280, 0},
                                           Span{"LargerThanTheArea", 200, 2560, 0, 1280, 0},
                                           Span{"LeftOfTheArea", -50, 640, 0, 1280, 0},
                                           Span{"SecondDisplay", 2400, 1280, 1280, 1920, 1920},
                                           Span{"BelowATopBar", 0, 540, 30, 690, 30}),
                         [](const ::testing::TestParamInfo<Span>& info) {
                           // gtest accepts only letters, digits and underscores here, and the
                           // names must be unique within the suite.
                           return std::string(info.param.name);
                         });

}  // namespace
