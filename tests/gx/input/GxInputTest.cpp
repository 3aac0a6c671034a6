#include "gx/input/GxInput.h"
#include "runtime/Make.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Input = gx::input::GxInput<std::int32_t>;

// Runs a script of 'p' (press), 'r' (release), 'u' (update) and 'x' (reset)
// on a new input and gives (current, last).
std::pair<std::int32_t, std::int32_t> after(const std::string& script) {
  auto input = gx::make<Input>(7);
  for (char c : script) {
    if (c == 'p') input->press();
    if (c == 'r') input->release();
    if (c == 'u') input->update();
    if (c == 'x') input->reset();
  }
  return {input->current, input->last};
}

TEST(GxInputTest, PressReleaseAndUpdateFollowTheTimeline) {
  struct Case {
    const char* script;
    std::int32_t current, last;
  };
  const Case cases[] = {
      {"", Input::RELEASED, Input::RELEASED},
      {"p", Input::JUST_PRESSED, Input::RELEASED},
      {"pu", Input::JUST_PRESSED, Input::JUST_PRESSED},
      {"puu", Input::PRESSED, Input::PRESSED},
      {"puur", Input::JUST_RELEASED, Input::PRESSED},
      {"puuru", Input::JUST_RELEASED, Input::JUST_RELEASED},
      {"puuruu", Input::RELEASED, Input::RELEASED},
      // Press and release between two updates: just released, never pressed.
      {"pru", Input::JUST_RELEASED, Input::JUST_RELEASED},
      // A second press loses the just-pressed step.
      {"pp", Input::PRESSED, Input::JUST_PRESSED},
      // Release and press again while held: just pressed again.
      {"puurpu", Input::JUST_PRESSED, Input::JUST_PRESSED},
      // Releasing an input that is up keeps it up; last takes the old state.
      {"r", Input::RELEASED, Input::RELEASED},
      // Reset in the just-pressed step: released at once, nothing left over.
      {"pxu", Input::RELEASED, Input::RELEASED},
  };
  for (const Case& c : cases) {
    auto [current, last] = after(c.script);
    EXPECT_EQ(current, c.current) << c.script;
    EXPECT_EQ(last, c.last) << c.script;
  }
}

TEST(GxInputTest, QueriesAndInclusiveHasState) {
  auto input = gx::make<Input>(7);
  EXPECT_EQ(input->ID, 7);
  input->press();
  EXPECT_TRUE(input->get_justPressed());
  EXPECT_TRUE(input->get_pressed());
  EXPECT_FALSE(input->get_released());
  EXPECT_TRUE(input->hasState(Input::PRESSED));
  EXPECT_TRUE(input->hasState(Input::JUST_PRESSED));
  EXPECT_FALSE(input->hasState(Input::RELEASED));
  input->release();
  EXPECT_TRUE(input->get_justReleased());
  EXPECT_TRUE(input->get_released());
  EXPECT_TRUE(input->hasState(Input::RELEASED));
  for (std::int32_t odd : {-2, 3}) EXPECT_FALSE(input->hasState(odd)) << odd;
}

}  // namespace
