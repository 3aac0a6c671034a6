/*
 * Drives single gamepads by hand, without devices or events. The tests press buttons and write the
 * axis array directly, call update() to move the button states on by a frame, and read the result
 * through raw ids, logical ids and the button and analog lists. A press stays JUST_PRESSED through
 * the first update and becomes PRESSED with the second, so the number of updates before a check
 * matters. Most raw numbers here are XInput's, the default model.
 */
#include "gx/input/gamepad/GxGamepad.h"

#include <gtest/gtest.h>

#include "gx/input/gamepad/GxGamepadManager.h"
#include "gx/input/gamepad/mappings/PS4Mapping.h"
#include "runtime/Make.h"
#include "runtime/Ref.h"

namespace {

using gx::Ref;
using gx::input::gamepad::GxGamepad;
using gx::input::gamepad::GxGamepadAttachment;
using gx::input::gamepad::GxGamepadDeadZoneMode;
using gx::input::gamepad::GxGamepadManager;
using gx::input::gamepad::GxGamepadModel;
using gx::input::InputState::JUST_PRESSED;
using gx::input::InputState::JUST_RELEASED;
using gx::input::InputState::PRESSED;
using gx::input::InputState::RELEASED;
using I = gx::input::gamepad::GxGamepadInputID;

Ref<GxGamepad> gamepad(GxGamepadModel model = GxGamepadModel::XINPUT) {
  return gx::make<GxGamepad>(0, nullptr, model);
}

TEST(GxGamepadTest, ANewGamepadRestsWithNoButtons) {
  const Ref<GxGamepad> g = gx::make<GxGamepad>(0);
  EXPECT_EQ(g->model, GxGamepadModel::XINPUT);
  EXPECT_EQ(g->get_deadZone(), 0.15);
  EXPECT_EQ(g->deadZoneMode, GxGamepadDeadZoneMode::INDEPENDENT_AXES);
  // The six axes exist from the start, while buttons are made only when asked for.
  EXPECT_EQ(g->axis, std::vector<double>(6, 0.0));
  EXPECT_TRUE(g->buttons.empty());
  EXPECT_EQ(g->hat->x, 0);
  EXPECT_EQ(g->ball->y, 0);
  EXPECT_FALSE(g->anyInput());
  EXPECT_EQ(g->firstJustPressedRawID(), -1);
  EXPECT_EQ(g->toString(), "(id: 0 | model: XINPUT | deadZone: 0.15)");
}

TEST(GxGamepadTest, ButtonsAreMadeOnFirstUseAndMatchedExactly) {
  const Ref<GxGamepad> g = gamepad();
  // -1 is the answer for a missing input, so it gets no button at all. Other ids outside the kept
  // range still get one that can be used, and the list does not grow for them.
  EXPECT_EQ(g->getButton(-1), nullptr);
  EXPECT_TRUE(g->buttons.empty());
  EXPECT_NE(g->getButton(-3), nullptr);
  EXPECT_TRUE(g->buttons.empty()) << "ids below -1 are not kept";
  EXPECT_NE(g->getButton(GxGamepad::MAX_RAW_ID + 1), nullptr);
  EXPECT_TRUE(g->buttons.empty()) << "nor ids past the largest";

  g->getButton(7)->press();
  // The list is indexed by raw id, so asking for 7 makes eight slots and leaves the other seven
  // null. Code that walks it has to skip the null ones.
  ASSERT_EQ(g->buttons.size(), 8u);
  EXPECT_EQ(g->buttons[3], nullptr);
  g->update();
  EXPECT_TRUE(g->checkStatusRaw(7, JUST_PRESSED));
  EXPECT_TRUE(g->checkStatus(I::START, JUST_PRESSED));
  // A status check by id wants the exact state, so a button in its first frame is not PRESSED yet.
  EXPECT_FALSE(g->checkStatusRaw(7, PRESSED));
  EXPECT_TRUE(g->anyButton()) << "PRESSED accepts JUST_PRESSED here";
  EXPECT_TRUE(g->anyJustPressed({I::B, I::START}));
  EXPECT_TRUE(g->anyPressedRaw({7}));
  EXPECT_FALSE(g->anyPressed({}));
  EXPECT_FALSE(g->checkStatusRaw(-1, RELEASED));
  EXPECT_FALSE(g->checkStatusRaw(3, RELEASED)) << "an empty slot";
  g->update();
  EXPECT_TRUE(g->checkStatusRaw(7, PRESSED));
  g->getButton(7)->release();
  g->update();
  EXPECT_TRUE(g->anyJustReleased({I::START}));
  EXPECT_TRUE(g->anyButton(RELEASED));
  EXPECT_EQ(g->firstJustReleasedID(), I::START);
}

TEST(GxGamepadTest, FirstPressedAnswersAButtonThatIsDown) {
  const Ref<GxGamepad> g = gamepad();
  // Leaves slot 0 empty and puts a resting button in slot 1, both of which the search has to pass
  // over to reach 5.
  g->getButton(1);
  g->getButton(5)->press();
  EXPECT_EQ(g->firstPressedRawID(), 5) << "just pressed";
  g->update();
  // The first update keeps the button at JUST_PRESSED and the second makes it held.
  g->update();
  EXPECT_EQ(g->firstPressedRawID(), 5) << "held";
  EXPECT_EQ(g->firstPressedID(), I::RIGHT_SHOULDER);
  g->getButton(5)->release();
  EXPECT_EQ(g->firstPressedRawID(), -1) << "released buttons are not pressed ones";
  EXPECT_EQ(g->firstPressedID(), -1);
}

TEST(GxGamepadTest, TheManagersDeadZoneReplacesTheGamepads) {
  const Ref<GxGamepadManager> manager = gx::make<GxGamepadManager>();
  // The manager made this gamepad, so the reference is used only until the manager is destroyed at
  // the end.
  GxGamepad& g = *manager->createByID(0);
  g.set_deadZone(0.1);
  manager->globalDeadZone = 0.3;
  EXPECT_EQ(g.get_deadZone(), 0.3);
  // With 0.3 in force, 0.2 reads as 0. The value -0.4 passes by its size and comes back unchanged,
  // not scaled to the range beyond the dead zone.
  g.axis = {0.2, 0, -0.4, 0, 0, 0};
  EXPECT_EQ(g.analog->value->get_LEFT_STICK_X(), 0);
  EXPECT_EQ(g.getAnalogAxisValueIndependant(2), -0.4);
  // Without a global value the gamepad's own 0.1 counts again, so 0.2 gets through.
  manager->globalDeadZone.reset();
  EXPECT_EQ(g.analog->value->get_LEFT_STICK_X(), 0.2);
  manager->destroy();
}

TEST(GxGamepadTest, AxisValuesFlipOnlyOnStickAxes) {
  const Ref<GxGamepad> vita = gamepad(GxGamepadModel::PSVITA);
  // Equal values on every axis, so any difference in the results comes from flipping alone.
  vita->axis = {0.5, 0.5, 0.5, 0.5};
  EXPECT_EQ(vita->getAxisValue(0), 0.5);
  EXPECT_EQ(vita->getAxisValue(1), -0.5);
  EXPECT_EQ(vita->getYAxis(I::RIGHT_ANALOG_STICK), -0.5);
  EXPECT_EQ(vita->getAxisValue(-1), 0);
  // Index 4 is one past the end of the four values and reads as 0, as -1 does.
  EXPECT_EQ(vita->getAxisValue(4), 0);
  EXPECT_EQ(vita->getXAxis(I::A), 0) << "no stick";

  const Ref<GxGamepad> wii = gamepad(GxGamepadModel::WII_REMOTE);
  wii->axis = {0, 0, 0.4, -0.3, 0.6};
  EXPECT_EQ(wii->getAxisValue(4), 0.6) << "the null axis belongs to no stick";
  EXPECT_EQ(wii->getAxis(I::TILT_PITCH), 0.4);
  EXPECT_EQ(wii->motion->get_TILT_ROLL(), -0.3);
}

TEST(GxGamepadTest, TriggersReadAsAxesOrAsButtons) {
  const Ref<GxGamepad> xinput = gamepad();
  // Axes 2 and 5 are the triggers, and 0.1 lies below the default dead zone of 0.15.
  xinput->axis = {0, 0, 0.1, 0, 0, 0.8};
  EXPECT_EQ(xinput->getAxis(I::LEFT_TRIGGER), 0) << "within the dead zone";
  EXPECT_EQ(xinput->getAxis(I::RIGHT_TRIGGER), 0.8);

  const Ref<GxGamepad> nunchuk = gamepad(GxGamepadModel::WII_REMOTE);
  nunchuk->set_attachment(GxGamepadAttachment::WII_NUNCHUCK);
  EXPECT_EQ(nunchuk->getAxis(I::LEFT_TRIGGER), 0);
  // Raw 3 is a button, so the trigger can only read 0 or 1. The press counts at once, without an
  // update.
  nunchuk->getButton(3)->press();
  EXPECT_EQ(nunchuk->getAxis(I::LEFT_TRIGGER), 1) << "Z is the nunchuk's trigger";
}

TEST(GxGamepadTest, UpdatePressesTheButtonsAxesDrive) {
  const Ref<GxGamepad> g = gamepad();
  // Axis 2 is beyond the dead zone and presses button 19. Axis 5 sits exactly on it, where update
  // neither presses nor releases button 20, as the manual press below shows.
  g->axis = {0, 0, 0.5, 0, 0, 0.15};
  g->update();
  EXPECT_TRUE(g->justPressed->get_LEFT_TRIGGER());
  EXPECT_EQ(g->getButton(20)->current, RELEASED) << "exactly the dead zone changes nothing";
  g->getButton(20)->press();
  g->update();
  EXPECT_TRUE(g->checkStatusRaw(20, JUST_PRESSED)) << "still not released at the dead zone";
  g->axis[2] = 0.1;
  g->update();
  EXPECT_TRUE(g->justReleased->get_LEFT_TRIGGER());
  EXPECT_FALSE(g->axisActive);

  // OUYA's axis 2 has the number of HOME; a deflected axis must not hold it.
  const Ref<GxGamepad> ouya = gamepad(GxGamepadModel::OUYA);
  // Axes 2, 3 and 4 share their numbers with GUIDE, X and Y. Two updates give a wrongly pressed
  // button the time to reach PRESSED, the state asked for below.
  ouya->axis = {0, 0, 0.5, 0.5, 0.5, 0.5};
  ouya->update();
  ouya->update();
  EXPECT_FALSE(ouya->pressed->get_GUIDE());
  EXPECT_FALSE(ouya->pressed->get_X());
  EXPECT_FALSE(ouya->pressed->get_Y());
}

TEST(GxGamepadTest, ANewModelBringsItsMappingAndKeepsTheButtons) {
  const Ref<GxGamepad> g = gamepad();
  g->getButton(1)->press();
  g->update();
  // The button list is kept by raw id, so the press of raw 1, B on XInput, now reads as A. The
  // detected model stays as it was.
  g->set_model(GxGamepadModel::PS4);
  EXPECT_NE(dynamic_cast<gx::input::gamepad::mappings::PS4Mapping*>(g->mapping.get()), nullptr);
  EXPECT_EQ(g->detectedModel, GxGamepadModel::XINPUT);
  EXPECT_TRUE(g->justPressed->get_A()) << "raw 1 is A on a PS4 controller";
}

TEST(GxGamepadTest, ResetAndDestroy) {
  Ref<GxGamepad> g = gamepad();
  g->getButton(0)->press();
  // Seven values, one more than a new gamepad has, show that reset clears the axes but keeps their
  // number.
  g->axis = {0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5};
  g->hat->set(1, 0);
  g->reset();
  EXPECT_EQ(g->axis, std::vector<double>(7, 0.0));
  EXPECT_EQ(g->hat->x, 0);
  EXPECT_FALSE(g->anyInput());

  g->getButton(0)->press();
  g->update();
  g->destroy();
  EXPECT_FALSE(g->connected);
  EXPECT_EQ(g->model, GxGamepadModel::XINPUT);
  EXPECT_FALSE(g->justPressed->get_A());
  EXPECT_FALSE(g->justPressed->get_ANY());
  EXPECT_EQ(g->analog->value->get_LEFT_STICK_X(), 0);
  EXPECT_FALSE(g->anyInput());

  // A list kept after its gamepad is gone answers false.
  Ref<gx::input::gamepad::lists::GxGamepadButtonList> kept = g->pressed;
  Ref<gx::input::gamepad::lists::GxGamepadAnalogList> analog = g->analog;
  // Drops the test's own reference while the lists live on, so they must cope with a gamepad that
  // no longer exists.
  g = nullptr;
  EXPECT_FALSE(kept->get_A());
  EXPECT_FALSE(kept->get_ANY());
  EXPECT_EQ(analog->value->get_RIGHT_TRIGGER(), 0);
  EXPECT_FALSE(analog->justMoved->get_LEFT_STICK());
}

}  // namespace
