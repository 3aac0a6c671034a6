/*
 * Checks the input list: a second input of a listed class is refused, and the update, reset, focus
 * and destroy calls reach the listed inputs. LogInput writes its calls to a shared journal, so the
 * journal is cleared after the setup and then compared as a whole.
 */
#include "gx/system/frontEnds/InputFrontEnd.h"

#include <gtest/gtest.h>

#include "gx/LoopTestTypes.h"
#include "gx/input/keyboard/GxKeyboard.h"

namespace looptest {

using gx::make;
using gx::system::frontEnds::InputFrontEnd;

TEST(InputFrontEnd, AddRefusesASecondInputOfTheSameClassAndCallsInListOrder) {
  registerTypes();
  auto inputs = make<InputFrontEnd>();
  auto keys = inputs->add(make<gx::input::keyboard::GxKeyboard>());
  auto a = inputs->add(make<LogInput>());
  auto second = make<gx::input::keyboard::GxKeyboard>();
  // The argument comes back even when it is refused, so the result does not tell whether it was
  // listed; the size of 2 does.
  EXPECT_EQ(inputs->add(second), second);
  ASSERT_EQ(inputs->list.size(), 2u);
  EXPECT_EQ(inputs->list[0], keys);

  journal().clear();
  inputs->update();
  inputs->reset();
  inputs->onFocusLost();
  inputs->onFocus();
  inputs->destroy();
  EXPECT_EQ(journal(), (Log{"input.update", "input.reset", "input.focusLost", "input.focus",
                            "input.destroy"}));
  EXPECT_EQ(inputs->list.size(), 2u) << "destroy leaves the list as it is";
}

TEST(InputFrontEnd, ReplaceKeepsThePlaceOrChangesNothing) {
  registerTypes();
  auto inputs = make<InputFrontEnd>();
  auto keys = inputs->add(make<gx::input::keyboard::GxKeyboard>());
  auto a = inputs->add(make<LogInput>());
  auto b = make<LogInput>();
  // The old input is matched as an object, not by class: this new LogInput is not in the list, so
  // the result is null and `a` stays at index 1.
  EXPECT_EQ(inputs->replace(make<LogInput>(), b), nullptr);
  EXPECT_EQ(inputs->list[1], a);
  EXPECT_EQ(inputs->replace(a, b), b);
  ASSERT_EQ(inputs->list.size(), 2u);
  EXPECT_EQ(inputs->list[1], b);
}

}  // namespace looptest
