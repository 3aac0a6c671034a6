#include <gtest/gtest.h>

#include "GamepadFixture.h"
#include "gx/input/gamepad/GxGamepadModel.h"

namespace gamepadtest {
namespace {

using gx::input::gamepad::GxGamepadModel;
using platform::ControllerAxis;
using platform::ControllerButton;
using platform::ControllerFamily;

TEST_F(GamepadTest, VirtualXInputSmoke) {
  const std::int32_t c = run->addController(ControllerFamily::PS4);
  run->frame();
  const std::int32_t device = run->controllerDevice(c);
  ASSERT_EQ(device, 0);
  EXPECT_EQ(pad(device).model, GxGamepadModel::PS4);
  run->pressButton(c, ControllerButton::A);
  run->moveAxis(c, ControllerAxis::LEFT_TRIGGER, 1);
  run->frame();
  EXPECT_TRUE(pad(device).justPressed->get_A());
  EXPECT_DOUBLE_EQ(pad(device).analog->value->get_LEFT_TRIGGER(), 1);
  run->removeController(c);
  run->frame();
  EXPECT_EQ(pads().get_numActiveGamepads(), 0);
}

}  // namespace
}  // namespace gamepadtest
