/*
 * Checks how the manager turns stage events into gamepads and their state: creating and removing
 * them, choosing a model, and converting axes, hats and balls. Events reach the gamepad at once,
 * so many checks come straight after sending; a frame is run only where a state has to age or the
 * update itself does the work. The later tests ask questions over several gamepads, then lose the
 * focus and destroy the manager.
 */
#include <gtest/gtest.h>

#include "GamepadFixture.h"
#include "gx/GxGInput.h"
#include "gx/input/gamepad/GxGamepadModel.h"
#include "gx/input/gamepad/mappings/XInputMapping.h"

namespace gamepadtest {
namespace {

using gx::input::gamepad::GxAnalogToDigitalMode;
using gx::input::gamepad::GxGamepadAnalogStick;
using gx::input::gamepad::GxGamepadModel;
using gx::input::InputState::JUST_PRESSED;
using gx::input::InputState::JUST_RELEASED;
using gx::input::InputState::PRESSED;
using gx::input::InputState::RELEASED;

// Gamepads are stored at their device id, so device 3 makes the list four long with empty entries
// before it. The active slots are filled separately, from 0.
TEST_F(GamepadTest, AnyEventOfANewDeviceMakesItsGamepad) {
  button(3, 0, true);
  ASSERT_EQ(pads()._gamepads.size(), 4u);
  EXPECT_EQ(pads()._gamepads[0], nullptr);
  EXPECT_EQ(pads().get_numActiveGamepads(), 1);
  GxGamepad& g = pad(3);
  EXPECT_EQ(g.model, GxGamepadModel::XINPUT);
  EXPECT_EQ(pads().firstActive.get(), &g);
  EXPECT_EQ(pads().lastActive.get(), &g);
  EXPECT_EQ(pads().getByID(0), &g);
  EXPECT_EQ(pads().getByID(1), nullptr);
  added(3, 2);
  EXPECT_EQ(g.model, GxGamepadModel::XINPUT) << "the model is guessed for new gamepads only";
  added(4, 2);
  EXPECT_EQ(pad(4).model, GxGamepadModel::PS4);

  // One id below the range and one above: neither may create a gamepad, so the count stays at two.
  send(JoystickEvent::BUTTON_DOWN, -1, 0);
  send(JoystickEvent::AXIS_MOVE, GxGamepadManager::MAX_DEVICE_ID + 1, 0, {1});
  EXPECT_EQ(pads().get_numActiveGamepads(), 2) << "device ids out of range are dropped";
  EXPECT_FALSE(pads().get_pressed() || pads().get_justPressed());
}

// Rounding takes floor(x + 0.5): -0.5 becomes 0 and 4.5 becomes 5, while 1.4 becomes 1, which
// names no family.
TEST_F(GamepadTest, TheFamilyNumberIsRoundedHalfUp) {
  struct Case {
    double x;
    GxGamepadModel model;
  };
  const Case cases[] = {
      {0, GxGamepadModel::XINPUT},
      {0.49, GxGamepadModel::XINPUT},
      {-0.5, GxGamepadModel::XINPUT},
      {1.4, GxGamepadModel::UNKNOWN},
      {2, GxGamepadModel::PS4},
      {3, GxGamepadModel::OUYA},
      {4, GxGamepadModel::MAYFLASH_WII_REMOTE},
      {4.5, GxGamepadModel::WII_REMOTE},
      {5, GxGamepadModel::WII_REMOTE},
      {6, GxGamepadModel::UNKNOWN},
      {-1, GxGamepadModel::UNKNOWN},
  };
  for (const Case& c : cases) EXPECT_EQ(pads().getModelFromJoystick(c.x), c.model) << c.x;
  added(0, 1);
  EXPECT_NE(dynamic_cast<gx::input::gamepad::mappings::XInputMapping*>(pad(0).mapping.get()),
            nullptr)
      << "unrecognised models read as XInput";
}

// The manager doesn't fall back to the gamepad that remains; lastActive stays null until an event
// names one.
TEST_F(GamepadTest, RemovingTheLastActiveGamepadLeavesNoneUntilTheNextEvent) {
  added(0, 0);
  added(1, 0);
  removed(1);
  EXPECT_EQ(pads().lastActive, nullptr);
  EXPECT_EQ(pads().firstActive.get(), &pad(0));
  removed(7);
  EXPECT_EQ(pads().get_numActiveGamepads(), 1) << "removing an unknown device changes nothing";
  // A centred hat presses nothing, but as an event it is enough to make its gamepad the last
  // active.
  hat(0, 0, 0);
  EXPECT_EQ(pads().lastActive.get(), &pad(0));
  added(1, 2);
  EXPECT_EQ(pad(1).model, GxGamepadModel::PS4) << "a device that comes back gets a new gamepad";
}

TEST_F(GamepadTest, DigitalSticksPressTheirButtonsOnCrossings) {
  added(0, 5);  // the Wii remote's cross is a digital stick, threshold 0.5
  GxGamepad& g = pad(0);
  const std::int32_t right = 17;
  auto x = [&](double value) { axes(0, {value, 0, 0, 0}); };
  x(0.2);
  x(0.7);
  EXPECT_TRUE(g.checkStatusRaw(right, JUST_PRESSED));
  run->frame();
  x(0.9);
  run->frame();
  EXPECT_TRUE(g.checkStatusRaw(right, PRESSED)) << "no second press while beyond";
  x(0.5);
  EXPECT_TRUE(g.checkStatusRaw(right, JUST_RELEASED)) << "0.5 is not beyond the threshold";
  x(-0.6);
  EXPECT_TRUE(g.checkStatusRaw(16, JUST_PRESSED)) << "left";
  EXPECT_EQ(g.axis[0], -0.6) << "the value stays as well";

  // A stick in BOTH mode does the same; an analog-only stick presses nothing.
  added(1, 0);
  GxGamepad& both = pad(1);
  // Raw 30 to 33 stand for up, down, left and right. Axis 1 at 0.3 is past the 0.25 threshold in
  // the positive direction, so down, raw 31, is pressed.
  both.mapping->leftStick = gx::make<GxGamepadAnalogStick>(
      0, 1, GxGamepadAnalogStick::Settings{30, 31, 32, 33, 0.25, GxAnalogToDigitalMode::BOTH});
  axes(1, {0, 0.3, -1, 0, 0, -1});
  EXPECT_TRUE(both.checkStatusRaw(31, JUST_PRESSED));
  added(2, 0);
  axes(2, {0.9, 0.9, -1, 0, 0, -1});
  // The axis buttons are worked out in the update, not when the event arrives, so this check needs
  // a frame.
  run->frame();
  EXPECT_EQ(pad(2).firstJustPressedRawID(), 15) << "only the axis buttons of the update";
}

// On XInput, axes 2 and 5 are one-sided and go through (raw + 1) / 2, so -1 is stored as 0 and 1
// as 1. On the Wii remote axes 2 and 3 are tilt, whose -0.5 must stay negative.
TEST_F(GamepadTest, OneSidedAxesAreRescaledAndTiltIsKept) {
  added(0, 0);
  axes(0, {0.5, -0.5, -1, 0, 0, 1});
  EXPECT_EQ(pad(0).axis, (std::vector<double>{0.5, -0.5, 0, 0, 0, 1}));
  added(1, 5);
  axes(1, {0, 0, -0.5, 0.25});
  EXPECT_EQ(pad(1).axis, (std::vector<double>{0, 0, -0.5, 0.25}));
  // Set by the axis event and cleared by the next frame.
  EXPECT_TRUE(pad(1).axisActive);
  run->frame();
  EXPECT_FALSE(pad(1).axisActive);
}

TEST_F(GamepadTest, HatAndBallGoThroughTheDeadZone) {
  added(0, 0);
  GxGamepad& g = pad(0);
  // No frame runs between left and right, so left may end up released or just released; both are
  // accepted.
  hat(0, -1, 0);
  hat(0, 1, 0);
  EXPECT_TRUE(g.checkStatusRaw(13, RELEASED) || g.checkStatusRaw(13, JUST_RELEASED));
  EXPECT_TRUE(g.checkStatusRaw(14, JUST_PRESSED));
  // 0.15 is kept as a value yet is not enough to hold the right button, and -0.1 is cut to 0.
  hat(0, 0.15, -0.1);
  EXPECT_EQ(g.hat->x, 0.15) << "the dead zone itself passes";
  EXPECT_EQ(g.hat->y, 0);
  EXPECT_TRUE(g.checkStatusRaw(14, JUST_RELEASED));
  // Ball movement isn't limited to the range from -1 to 1.
  ball(0, 3, 0.1);
  EXPECT_EQ(g.ball->x, 3);
  EXPECT_EQ(g.ball->y, 0);
  EXPECT_TRUE(pads().anyInput());
  ball(0, 0, 0);
  hat(0, 0, 0);
  EXPECT_FALSE(pads().anyInput());
}

TEST_F(GamepadTest, QuestionsOverAllGamepads) {
  added(0, 0);
  added(1, 2);
  button(1, 1, true);  // A on the PS4 controller
  // Only the right stick's x, axis 3, is deflected; the -1 values are triggers at rest.
  axes(0, {0, 0, -1, -0.8, 0, -1});
  run->frame();
  EXPECT_TRUE(pads().anyJustPressed(I::A));
  EXPECT_FALSE(pads().anyPressed(I::A));
  EXPECT_TRUE(pads().anyButton());
  EXPECT_TRUE(pads().anyHasState(I::A, JUST_PRESSED));
  const GxGamepadAnalogStick* right = pad(0).mapping->rightStick.get();
  // The answer is the signed axis value rather than a yes or no, and 0 means no movement.
  EXPECT_EQ(pads().anyMovedXAxis(right), -0.8);
  EXPECT_EQ(pads().anyMovedYAxis(right), 0);
  // Ids already in the list passed in stay in front, and the active device ids are added after
  // them.
  EXPECT_EQ(pads().getActiveGamepadIDs({9}), (std::vector<std::int32_t>{9, 0, 1}));
  EXPECT_EQ(pads().getActiveGamepads().size(), 2u);

  run->loseFocus();
  run->frame();
  EXPECT_FALSE(pads().anyButton()) << "losing the focus releases everything";
  EXPECT_FALSE(pads().anyInput());
}

TEST_F(GamepadTest, ADestroyedManagerTakesNoEvents) {
  added(0, 0);
  gx::Ref<GxGamepad> held(&pad(0));
  // A second Ref, so the manager can still be questioned after destroy().
  gx::Ref<GxGamepadManager> manager = gx::GxG::gamepads;
  manager->destroy();
  EXPECT_FALSE(held->connected);
  EXPECT_TRUE(manager->_gamepads.empty());
  EXPECT_EQ(manager->lastActive, nullptr);
  // Events after destroy() must neither fail nor bring a gamepad back, and asking for one directly
  // gives null.
  button(0, 0, true);
  axes(0, {1});
  EXPECT_EQ(manager->createByID(0), nullptr);
  EXPECT_EQ(manager->get_numActiveGamepads(), 0);
  // The game must still get through a frame with its manager destroyed.
  run->frame();
}

}  // namespace
}  // namespace gamepadtest
