/*
 * Drives the gamepad questions of QBGamePad through a headless engine. Input goes to the runner, a
 * frame carries it into the engine's pad object, and the static functions are then asked about
 * that pad. The press, release and stick helpers run one frame each, so an answer depends on how
 * many frames have passed since the change. Changes that must arrive together are queued on the
 * runner first, and the last helper call runs their shared frame.
 */
#include "game/util/QBGamePad.h"

#include <gtest/gtest.h>

#include <initializer_list>

#include "game/util/PadFixture.h"
#include "gx/GxGInput.h"

namespace {

using game::util::QBGamePad;
using platform::ControllerAxis;
using platform::ControllerButton;

class QBGamePadTest : public gametest::PadFixture {
 protected:
  void SetUp() override {
    PadFixture::SetUp();
    handle = plug();
    pad = padOf(handle);
    // A fatal failure in SetUp keeps the test body from running, so the tests can use the pad
    // unchecked.
    ASSERT_NE(pad, nullptr);
  }
  void press(ControllerButton b) {
    run->pressButton(handle, b);
    run->frame();
  }
  void release(ControllerButton b) {
    run->releaseButton(handle, b);
    run->frame();
  }
  void stick(ControllerAxis axis, double value) {
    run->moveAxis(handle, axis, value);
    run->frame();
  }

  std::int32_t handle = -1;
  gx::Ref<gx::input::gamepad::GxGamepad> pad;
};

TEST_F(QBGamePadTest, HeldPredicatesAnswerFromTheStepAfterThePress) {
  struct Case {
    ControllerButton button;
    bool (*predicate)(QBGamePad::GxGamepad*);
  };
  const Case cases[] = {{ControllerButton::DPAD_LEFT, &QBGamePad::btnStopLeft},
                        {ControllerButton::DPAD_RIGHT, &QBGamePad::btnStopRight},
                        {ControllerButton::DPAD_DOWN, &QBGamePad::restartBtn},
                        {ControllerButton::START, &QBGamePad::startBtn_pressed},
                        {ControllerButton::A, &QBGamePad::menuOkBtn_pressed},
                        {ControllerButton::X, &QBGamePad::menuOkBtn_pressed}};
  for (const Case& c : cases) {
    EXPECT_FALSE(c.predicate(pad.get()));
    press(c.button);
    EXPECT_FALSE(c.predicate(pad.get())) << "just pressed is not held";
    run->frame();
    EXPECT_TRUE(c.predicate(pad.get()));
    run->frame();
    EXPECT_TRUE(c.predicate(pad.get()));
    release(c.button);
    EXPECT_FALSE(c.predicate(pad.get()));
    // One more frame takes the button past its just-released step before the next case starts; A
    // and X share a predicate.
    run->frame();
  }
}

TEST_F(QBGamePadTest, EdgePredicatesAnswerOnlyOnTheStepOfTheChange) {
  for (ControllerButton b :
       {ControllerButton::A, ControllerButton::B, ControllerButton::X, ControllerButton::Y}) {
    press(b);
    EXPECT_TRUE(QBGamePad::btnJump(pad.get()));
    EXPECT_EQ(QBGamePad::menuOkBtn_justPressed(pad.get()),
              b == ControllerButton::A || b == ControllerButton::X);
    run->frame();
    EXPECT_FALSE(QBGamePad::btnJump(pad.get()));
    release(b);
    EXPECT_EQ(QBGamePad::menuOkBtn_justReleased(pad.get()),
              b == ControllerButton::A || b == ControllerButton::X);
    run->frame();
    EXPECT_FALSE(QBGamePad::menuOkBtn_justReleased(pad.get()));
  }
  press(ControllerButton::START);
  EXPECT_TRUE(QBGamePad::startBtn(pad.get()));
  EXPECT_FALSE(QBGamePad::btnJump(pad.get()));
  run->frame();
  EXPECT_FALSE(QBGamePad::startBtn(pad.get()));
}

TEST_F(QBGamePadTest, SticksBrakeAndRestart) {
  // Left stick pushed left and right stick pushed right: both brakes.
  run->moveAxis(handle, ControllerAxis::LEFT_X, -0.6);
  // This call's frame delivers both moves, so the two sticks are off centre in the same step.
  stick(ControllerAxis::RIGHT_X, 0.6);
  EXPECT_TRUE(QBGamePad::btnStopLeft(pad.get()));
  EXPECT_TRUE(QBGamePad::btnStopRight(pad.get()));
  run->moveAxis(handle, ControllerAxis::LEFT_X, 0);
  stick(ControllerAxis::RIGHT_X, 0);
  EXPECT_FALSE(QBGamePad::btnStopLeft(pad.get()));
  EXPECT_FALSE(QBGamePad::btnStopRight(pad.get()));

  // Restart needs a stick almost fully down, either stick.
  stick(ControllerAxis::LEFT_Y, 0.9);
  // 0.9 is not enough and 0.97 is, so the limit lies between them; down is positive, which is why
  // -1 below does not restart.
  EXPECT_FALSE(QBGamePad::restartBtn(pad.get()));
  stick(ControllerAxis::LEFT_Y, 0.97);
  EXPECT_TRUE(QBGamePad::restartBtn(pad.get()));
  stick(ControllerAxis::LEFT_Y, 0);
  stick(ControllerAxis::RIGHT_Y, 1);
  EXPECT_TRUE(QBGamePad::restartBtn(pad.get()));
  stick(ControllerAxis::RIGHT_Y, -1);
  EXPECT_FALSE(QBGamePad::restartBtn(pad.get()));
}

TEST_F(QBGamePadTest, MenuAxesPreferTheDpadThenTheStrongerStick) {
  // A d-pad that reports opposite directions at once (a hat cannot): the
  // buttons go down through the manager as the events would press them.
  using ID = gx::input::gamepad::GxGamepadInputID;
  const std::int32_t device = run->controllerDevice(handle);
  auto dpad = [&](std::initializer_list<std::int32_t> ids, bool down) {
    for (std::int32_t id : ids) {
      // The manager's handlers take raw button numbers, so each id goes through this pad's
      // mapping.
      const std::int32_t raw = pad->mapping->getRawID(id);
      if (down)
        gx::GxG::gamepads->handleButtonDown(device, raw);
      else
        gx::GxG::gamepads->handleButtonUp(device, raw);
    }
    // The first frame makes a change just pressed or just released, the second lets it settle, and
    // the axes are read after that.
    run->frame();
    run->frame();
  };
  dpad({ID::DPAD_LEFT, ID::DPAD_RIGHT, ID::DPAD_DOWN, ID::DPAD_UP}, true);
  // With all four directions down, left wins over right and down over up; once left and down are
  // lifted, the other two show.
  EXPECT_EQ(QBGamePad::menuAxisX(pad.get()), -1);
  EXPECT_EQ(QBGamePad::menuAxisY(pad.get()), 1);
  dpad({ID::DPAD_LEFT, ID::DPAD_DOWN}, false);
  EXPECT_EQ(QBGamePad::menuAxisX(pad.get()), 1);
  EXPECT_EQ(QBGamePad::menuAxisY(pad.get()), -1);
  dpad({ID::DPAD_RIGHT, ID::DPAD_UP}, false);
  EXPECT_EQ(QBGamePad::menuAxisX(pad.get()), 0);

  // Sticks: the one further out, the right one on a tie.
  run->moveAxis(handle, ControllerAxis::LEFT_X, -0.8);
  run->moveAxis(handle, ControllerAxis::RIGHT_X, 0.7);
  run->moveAxis(handle, ControllerAxis::LEFT_Y, 0.75);
  stick(ControllerAxis::RIGHT_Y, -0.75);
  // Each axis picks its stick on its own: 0.8 beats 0.7 for x, so the left stick answers, while y
  // ties at 0.75 and takes the right stick's -0.75.
  EXPECT_NEAR(QBGamePad::menuAxisX(pad.get()), -0.8, 1e-3);
  EXPECT_NEAR(QBGamePad::menuAxisY(pad.get()), -0.75, 1e-3);
  stick(ControllerAxis::LEFT_X, 0);
  EXPECT_NEAR(QBGamePad::menuAxisX(pad.get()), 0.7, 1e-3);
}

TEST_F(QBGamePadTest, AMenuReadGivesTheControllerACircularDeadZoneForGood) {
  using gx::input::gamepad::GxGamepadDeadZoneMode;
  // A stick tilted to 0.3 brakes under the engine's dead zone of 0.15 ...
  stick(ControllerAxis::LEFT_X, -0.3);
  EXPECT_TRUE(QBGamePad::btnStopLeft(pad.get()));
  // Reading the menu axis is what changes the dead zone, so the brake has to be asked before this
  // call; 0.3 lies inside the new radius of 0.5 and reads as 0.
  EXPECT_NEAR(QBGamePad::menuAxisX(pad.get()), 0, 1e-9);  // inside the menu's circle
  EXPECT_EQ(pad->deadZoneMode, GxGamepadDeadZoneMode::CIRCULAR);
  EXPECT_EQ(pad->get_deadZone(), 0.5);
  // ... and no longer once a menu has read the axis.
  run->frame();
  EXPECT_FALSE(QBGamePad::btnStopLeft(pad.get()));
  // Under the circle a stick pushed far up with a slight lean left brakes:
  // the vector's length passes, so the small x passes too.
  run->moveAxis(handle, ControllerAxis::LEFT_X, -0.1);
  // The length is the root of 0.01 + 0.81, about 0.91, which is beyond 0.5, so x keeps its small
  // negative value.
  stick(ControllerAxis::LEFT_Y, -0.9);
  EXPECT_TRUE(QBGamePad::btnStopLeft(pad.get()));
  EXPECT_FALSE(QBGamePad::btnStopRight(pad.get()));
}

}  // namespace
