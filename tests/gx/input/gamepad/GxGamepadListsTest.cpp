/*
 * Checks the lists a gamepad offers for asking about buttons, sticks, motion and pointer, without
 * a game or events. The tests press raw buttons or write the axis values themselves, then call
 * update(), which stands for one frame. A state is read after the update that produced it, since
 * the next one moves it on.
 */
#include <gtest/gtest.h>

#include "gx/input/gamepad/GxGamepad.h"
#include "runtime/Class.h"
#include "runtime/Dynamic.h"
#include "runtime/Make.h"
#include "runtime/Object.h"
#include "runtime/Ref.h"

namespace {

using gx::Ref;
using gx::input::gamepad::GxGamepad;
using gx::input::gamepad::GxGamepadAttachment;
using gx::input::gamepad::GxGamepadModel;
using I = gx::input::gamepad::GxGamepadInputID;

// The returned Ref owns the gamepad, so a test must hold it while it uses any of the lists.
Ref<GxGamepad> gamepad(GxGamepadModel model = GxGamepadModel::XINPUT) {
  return gx::make<GxGamepad>(0, nullptr, model);
}

TEST(GxGamepadListsTest, ButtonListsAskTheirStateExactly) {
  const Ref<GxGamepad> g = gamepad(GxGamepadModel::PS4);
  EXPECT_FALSE(g->pressed->get_ANY()) << "no button yet";
  g->getButton(2)->press();  // CIRCLE, logical B
  g->update();
  EXPECT_TRUE(g->justPressed->get_B());
  EXPECT_TRUE(g->justPressed->get_ANY());
  EXPECT_FALSE(g->pressed->get_B());
  EXPECT_FALSE(g->pressed->get_ANY());
  g->update();
  EXPECT_TRUE(g->pressed->get_B());
  EXPECT_TRUE(g->pressed->get_ANY());
  EXPECT_TRUE(g->pressed->checkRaw(2));
  EXPECT_FALSE(g->pressed->get_EXTRA_0()) << "not mapped on this model";
  EXPECT_FALSE(g->pressed->check(I::NONE));

  // Held as a plain Object, so the property has to be found by its name at run time.
  const Ref<gx::Object> list = g->pressed;
  EXPECT_TRUE(gx::getProperty(gx::Dynamic(list), "B").toBool()) << "by name";
}

TEST(GxGamepadListsTest, TheTriggerPropertiesAskTheTriggersButtons) {
  const Ref<GxGamepad> g = gamepad();
  g->getButton(2)->press();  // X shares its number with the left trigger's axis
  g->update();
  EXPECT_TRUE(g->justPressed->get_X());
  EXPECT_FALSE(g->justPressed->get_LEFT_TRIGGER());
  // Written straight to the stored axis, which skips the rescaling an event gets: 1 here is
  // already a full pull.
  g->axis[2] = 1;
  g->update();
  EXPECT_TRUE(g->justPressed->get_LEFT_TRIGGER()) << "the axis drives button 19";
  EXPECT_TRUE(g->justPressed->get_ANY()) << "an axis button counts";
}

// A whole stick has just moved when an axis leaves the dead zone and the other was not already
// out. It has just come back only when neither axis is still deflected.
TEST(GxGamepadListsTest, WholeSticksMoveAndComeBack) {
  const Ref<GxGamepad> g = gamepad();
  auto stick = [&](double x, double y) {
    g->axis[0] = x;
    g->axis[1] = y;
    g->update();
  };
  const auto& moved = *g->analog->justMoved;
  const auto& back = *g->analog->justReleased;

  stick(0.5, 0);
  EXPECT_TRUE(moved.get_LEFT_STICK_X());
  EXPECT_TRUE(moved.get_LEFT_STICK()) << "x left the dead zone while y rests";
  // The same position again: the update compares with the one before, so holding a stick isn't
  // moving it.
  stick(0.5, 0);
  EXPECT_FALSE(moved.get_LEFT_STICK());
  stick(0, 0);
  EXPECT_TRUE(back.get_LEFT_STICK_X());
  EXPECT_TRUE(back.get_LEFT_STICK());

  // Sent twice so that y counts as held, not as just moved, when x joins it.
  stick(0, 0.5);
  stick(0, 0.5);
  stick(0.5, 0.5);
  EXPECT_TRUE(moved.get_LEFT_STICK_X());
  EXPECT_FALSE(moved.get_LEFT_STICK()) << "y was deflected already";
  stick(0, 0.5);
  EXPECT_FALSE(back.get_LEFT_STICK()) << "y is still deflected";
  stick(0, 0);
  stick(0.5, 0.5);
  EXPECT_TRUE(moved.get_LEFT_STICK()) << "both just left";
  EXPECT_FALSE(moved.get_RIGHT_STICK());
  EXPECT_FALSE(moved.checkX(I::A)) << "no stick";
  EXPECT_EQ(g->analog->value->getXAxis(I::A), 0);
  EXPECT_TRUE(moved.checkRaw(0, gx::input::InputState::JUST_PRESSED));
}

TEST(GxGamepadListsTest, MotionAndPointerAnswerOnlyWhereSupported) {
  const Ref<GxGamepad> xinput = gamepad();
  EXPECT_FALSE(xinput->motion->get_isSupported());
  EXPECT_EQ(xinput->motion->get_TILT_PITCH(), 0);
  EXPECT_EQ(xinput->motion->getAxis(I::LEFT_TRIGGER), 0);

  const Ref<GxGamepad> mayflash = gamepad(GxGamepadModel::MAYFLASH_WII_REMOTE);
  mayflash->set_attachment(GxGamepadAttachment::WII_NUNCHUCK);
  // The pointer is read from axes 2 and 3, hence the four values.
  mayflash->axis = {0, 0, 0.75, -0.5};
  EXPECT_TRUE(mayflash->pointer->get_isSupported());
  EXPECT_EQ(mayflash->pointer->get_X(), 0.75);
  EXPECT_EQ(mayflash->pointer->get_Y(), -0.5);
  // With support switched off the pointer list answers 0, while the same axis still holds 0.75.
  mayflash->mapping->supportsPointer = false;
  EXPECT_EQ(mayflash->pointer->get_X(), 0);
  EXPECT_EQ(mayflash->analog->value->get_POINTER_X(), 0.75) << "the value list does not ask";
}

}  // namespace
