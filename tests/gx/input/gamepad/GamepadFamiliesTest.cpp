/*
 * Runs one set of tests over a table of controller layouts, so a layout is covered by adding a
 * row. Each parameterised test connects its gamepad first, sends raw events, runs a frame and then
 * reads logical ids; a second frame turns a "just" state into the steady one. Two further tests
 * share the fixture without the table: one for crosses reported as axes, one for the manager's
 * choice of first and last active gamepad.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "GamepadFixture.h"
#include "gx/input/gamepad/GxGamepadModel.h"

// Every controller family fed through the stage's joystick events in its own
// raw-id layout, read back by logical ids through the manager's gamepads.
namespace gamepadtest {
namespace {

using gx::input::gamepad::GxGamepadDeadZoneMode;
using gx::input::gamepad::GxGamepadModel;

// How a model reports its left trigger: as a one-sided axis, as a plain button, or not at all.
enum class Trigger { AXIS, BUTTON, NONE };

struct Family {
  const char* name;
  GxGamepadModel model;
  // The number "deviceAdded" carries; none for models the platform never
  // announces (the game sets them on a gamepad).
  std::optional<double> addedAs;
  std::int32_t rawA;
  std::int32_t rawStart;  // -1: the model has none
  // The length of the axis list the tests send; the stick indices below must lie inside it, as
  // must triggerNumber when the trigger is an axis.
  std::int32_t axisCount;
  std::int32_t stickX;
  std::int32_t stickY;
  // True when the raw y has the opposite sign to the logical y, so the tests negate what they
  // send.
  bool stickYFlipped;
  // False when a stick deflection is read as a value only and never shows up as just moved or just
  // released.
  bool stickAxesDriveButtons;
  Trigger trigger;
  std::int32_t triggerNumber;  // the axis index or the raw button
};

// Lets GoogleTest print a row by its name in failure messages instead of dumping its bytes.
std::ostream& operator<<(std::ostream& out, const Family& f) {
  return out << f.name;
}

// Values follow the field order of Family. The PS4 row, for example, is announced as 2, has A on
// raw button 1 and Start on raw button 9, sends six axes with the left stick on 0 and 1, and has
// its left trigger on axis 3.
const Family kFamilies[] = {
    {"XInput", GxGamepadModel::XINPUT, 0, 0, 7, 6, 0, 1, false, true, Trigger::AXIS, 2},
    {"PS4", GxGamepadModel::PS4, 2, 1, 9, 6, 0, 1, false, true, Trigger::AXIS, 3},
    {"OUYA", GxGamepadModel::OUYA, 3, 0, -1, 19, 0, 1, false, true, Trigger::BUTTON, 8},
    {"MayflashWiiRemote", GxGamepadModel::MAYFLASH_WII_REMOTE, 4, 2, 5, 2, 0, 1, false, true,
     Trigger::NONE, -1},
    {"WiiRemote", GxGamepadModel::WII_REMOTE, 5, 2, 4, 4, 0, 1, false, true, Trigger::NONE, -1},
    {"Logitech", GxGamepadModel::LOGITECH, std::nullopt, 1, 9, 4, 0, 1, false, true,
     Trigger::BUTTON, 6},
    {"MFi", GxGamepadModel::MFI, std::nullopt, 6, 12, 6, 0, 1, false, true, Trigger::AXIS, 4},
    {"PSVita", GxGamepadModel::PSVITA, std::nullopt, 6, 12, 4, 0, 1, true, false, Trigger::NONE,
     -1},
};

// Not 0, so a mix-up between device ids and active slots would show: this device is the first
// active gamepad, yet sits at index 1.
constexpr std::int32_t kDevice = 1;

class FamilyTest : public GamepadTest, public ::testing::WithParamInterface<Family> {
 protected:
  // Takes the announcement route when the row has a number, and otherwise creates the gamepad with
  // its model directly. The manager keeps ownership, so a test that removes the device needs its
  // own Ref first.
  GxGamepad& connect() {
    const Family& f = GetParam();
    if (f.addedAs)
      added(kDevice, *f.addedAs);
    else
      pads().createByID(kDevice, f.model);
    return pad(kDevice);
  }

  // The axis list at rest, as the platform sends it: stick and tilt axes 0,
  // one-sided axes -1; with the left stick at (x, y).
  std::vector<double> axisList(double x = 0, double y = 0) const {
    const Family& f = GetParam();
    const GxGamepad& g = pad(kDevice);
    std::vector<double> list;
    // The resting value depends on the gamepad's mapping, so connect() must have run. For XInput
    // the list is {0, 0, -1, 0, 0, -1}: two sticks, with a trigger after each.
    for (std::int32_t i = 0; i < f.axisCount; ++i)
      list.push_back(g.isAxisForAnalogStick(i) || g.mapping->isAxisForMotion(i) ? 0 : -1);
    list[static_cast<std::size_t>(f.stickX)] = x;
    list[static_cast<std::size_t>(f.stickY)] = y;
    return list;
  }
};

TEST_P(FamilyTest, IsAddedWithItsModelAndRemoved) {
  GxGamepad& g = connect();
  EXPECT_EQ(g.model, GetParam().model);
  EXPECT_EQ(pads().get_numActiveGamepads(), 1);
  EXPECT_EQ(pads().lastActive.get(), &g);
  EXPECT_EQ(pads().firstActive.get(), &g);
  // Keeps the gamepad alive once the manager lets go of it, so the checks after the removal don't
  // read a dead object.
  gx::Ref<GxGamepad> held(&g);
  removed(kDevice);
  EXPECT_EQ(pads().get_numActiveGamepads(), 0);
  EXPECT_FALSE(held->connected);
  EXPECT_EQ(pads().lastActive, nullptr);
  EXPECT_EQ(pads().firstActive, nullptr);
  EXPECT_FALSE(held->pressed->get_A()) << "a held gamepad answers after its end";
}

// Follows A through its four states, one frame at a time: just pressed, pressed, just released,
// released. The raw number differs by family while the logical id stays the same.
TEST_P(FamilyTest, ButtonsArePressedAndReleasedAcrossFrames) {
  const Family& f = GetParam();
  GxGamepad& g = connect();
  button(kDevice, f.rawA, true);
  run->frame();
  EXPECT_TRUE(g.justPressed->get_A());
  EXPECT_FALSE(g.pressed->get_A()) << "exact match: just pressed is not pressed";
  EXPECT_TRUE(pads().anyJustPressed(I::A));
  EXPECT_EQ(g.firstJustPressedID(), I::A);
  run->frame();
  EXPECT_FALSE(g.justPressed->get_A());
  EXPECT_TRUE(g.pressed->get_A());
  EXPECT_TRUE(g.anyPressed({I::A}));
  button(kDevice, f.rawA, false);
  run->frame();
  EXPECT_TRUE(g.justReleased->get_A());
  EXPECT_FALSE(g.pressed->get_A());
  run->frame();
  EXPECT_FALSE(g.justReleased->get_A());
  EXPECT_FALSE(g.anyButton());

  // Only the OUYA row has no Start; its mapping must answer -1 rather than some other button's
  // number.
  if (f.rawStart < 0) {
    EXPECT_EQ(g.mapping->getRawID(I::START), -1);
    return;
  }
  button(kDevice, f.rawStart, true);
  run->frame();
  EXPECT_TRUE(g.justPressed->get_START());
  EXPECT_FALSE(g.justPressed->get_A());
}

// The cases fit a dead zone of 0.15 whose edge still reads as 0. Independent mode cuts each axis
// alone, so (0.2, 0.05) loses only its y. Circular mode goes by the stick's length: (0.1, 0.1) is
// 0.141 long and is cut, while (0.12, 0.1) is 0.156 long and keeps both axes.
TEST_P(FamilyTest, SticksAreCutByTheDeadZone) {
  const Family& f = GetParam();
  GxGamepad& g = connect();
  struct Case {
    GxGamepadDeadZoneMode mode;
    double x, y, readX, readY;
  };
  const auto independent = GxGamepadDeadZoneMode::INDEPENDENT_AXES;
  const auto circular = GxGamepadDeadZoneMode::CIRCULAR;
  const Case cases[] = {
      {independent, 0.1, 0.1, 0, 0},    {independent, 0.15, 0, 0, 0},
      {independent, 0.2, 0.05, 0.2, 0}, {independent, -0.7, 0.9, -0.7, 0.9},
      {circular, 0.1, 0.1, 0, 0},       {circular, 0.12, 0.1, 0.12, 0.1},
      {circular, 0.15, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "(" << c.x << ", " << c.y << ") circular " << (c.mode == circular));
    g.deadZoneMode = c.mode;
    // Negating y for a flipped model lets the same expected readings serve for each family.
    axes(kDevice, axisList(c.x, f.stickYFlipped ? -c.y : c.y));
    run->frame();
    EXPECT_DOUBLE_EQ(g.analog->value->get_LEFT_STICK_X(), c.readX);
    EXPECT_DOUBLE_EQ(g.analog->value->get_LEFT_STICK_Y(), c.readY);
  }
}

TEST_P(FamilyTest, StickAxesLeavingTheDeadZoneAreJustMoved) {
  const Family& f = GetParam();
  GxGamepad& g = connect();
  // A frame at rest comes first, since "just moved" compares with the frame before.
  axes(kDevice, axisList());
  run->frame();
  axes(kDevice, axisList(0.6, 0));
  run->frame();
  EXPECT_EQ(g.analog->justMoved->get_LEFT_STICK_X(), f.stickAxesDriveButtons);
  EXPECT_EQ(g.analog->justMoved->get_LEFT_STICK(), f.stickAxesDriveButtons);
  EXPECT_FALSE(g.analog->justMoved->get_LEFT_STICK_Y());
  run->frame();
  EXPECT_FALSE(g.analog->justMoved->get_LEFT_STICK_X());
  axes(kDevice, axisList());
  run->frame();
  EXPECT_EQ(g.analog->justReleased->get_LEFT_STICK(), f.stickAxesDriveButtons);
  EXPECT_FALSE(g.anyInput()) << "nothing reads as input at rest";
}

TEST_P(FamilyTest, TriggersReadAsTheFamilyReportsThem) {
  const Family& f = GetParam();
  GxGamepad& g = connect();
  // A one-sided axis rests at -1, not 0, so this also shows that an untouched trigger reads as 0.
  axes(kDevice, axisList());
  run->frame();
  EXPECT_DOUBLE_EQ(g.analog->value->get_LEFT_TRIGGER(), 0);
  EXPECT_FALSE(g.pressed->get_LEFT_TRIGGER());
  switch (f.trigger) {
    case Trigger::AXIS: {
      std::vector<double> pulled = axisList();
      // Raw -1 to 1 becomes 0 to 1 by (raw + 1) / 2: 1 stays 1, 0 gives 0.5 and -1 gives 0.
      pulled[static_cast<std::size_t>(f.triggerNumber)] = 1;
      axes(kDevice, pulled);
      // The first frame makes the trigger just pressed, the second makes it pressed.
      run->frames(2);
      EXPECT_DOUBLE_EQ(g.analog->value->get_LEFT_TRIGGER(), 1);
      EXPECT_TRUE(g.pressed->get_LEFT_TRIGGER());
      pulled[static_cast<std::size_t>(f.triggerNumber)] = 0;  // half way
      axes(kDevice, pulled);
      run->frame();
      EXPECT_DOUBLE_EQ(g.analog->value->get_LEFT_TRIGGER(), 0.5);
      axes(kDevice, axisList());
      run->frame();
      EXPECT_TRUE(g.justReleased->get_LEFT_TRIGGER());
      EXPECT_DOUBLE_EQ(g.analog->value->get_LEFT_TRIGGER(), 0);
      break;
    }
    case Trigger::BUTTON:
      button(kDevice, f.triggerNumber, true);
      run->frames(2);
      // Here the trigger is asked as a button, with the right one checked too so that the two
      // can't share a raw number.
      EXPECT_TRUE(g.checkStatus(I::LEFT_TRIGGER, gx::input::InputState::PRESSED));
      EXPECT_FALSE(g.anyPressed({I::RIGHT_TRIGGER}));
      break;
    case Trigger::NONE:
      EXPECT_EQ(g.mapping->getRawID(I::LEFT_TRIGGER), -1);
      EXPECT_EQ(g.mapping->getRawID(I::LEFT_TRIGGER_FAKE), -1);
      break;
  }
}

// A hat event carries the whole position, with y at -1 for up. Going from up to right therefore
// releases one direction and presses the other in the same frame, and (-1, 1) presses left and
// down together.
TEST_P(FamilyTest, TheDpadComesFromAHat) {
  GxGamepad& g = connect();
  hat(kDevice, 0, -1);
  run->frame();
  EXPECT_TRUE(g.justPressed->get_DPAD_UP());
  hat(kDevice, 1, 0);
  run->frame();
  EXPECT_TRUE(g.justReleased->get_DPAD_UP());
  EXPECT_TRUE(g.justPressed->get_DPAD_RIGHT());
  hat(kDevice, -1, 1);
  run->frame();
  EXPECT_TRUE(g.justReleased->get_DPAD_RIGHT());
  EXPECT_TRUE(g.justPressed->get_DPAD_LEFT());
  EXPECT_TRUE(g.justPressed->get_DPAD_DOWN());
  hat(kDevice, 0, 0);
  run->frames(2);
  EXPECT_FALSE(g.anyButton());
  EXPECT_FALSE(g.anyInput());
}

// The row names become part of the test names, so they must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(EveryFamily, FamilyTest, ::testing::ValuesIn(kFamilies),
                         [](const auto& info) { return std::string(info.param.name); });

// On these remotes the cross arrives as axes 0 and 1 instead of a hat, and must still end up on
// the D-pad's ids.
TEST_F(GamepadTest, TheWiiRemotesCrossPressesTheDpad) {
  struct Remote {
    const char* name;
    double family;
    std::size_t axisCount;
  };
  for (const Remote& r : {Remote{"Wii remote", 5, 4}, Remote{"Mayflash", 4, 2}}) {
    SCOPED_TRACE(r.name);
    // The family number doubles as the device id, which keeps the two remotes apart on the one
    // manager.
    const std::int32_t device = static_cast<std::int32_t>(r.family);
    added(device, r.family);
    GxGamepad& g = pad(device);
    auto cross = [&](double x, double y) {
      std::vector<double> list(r.axisCount, 0.0);
      list[0] = x;
      list[1] = y;
      axes(device, list);
      run->frame();
    };
    cross(0, -1);
    EXPECT_TRUE(g.justPressed->get_DPAD_UP());
    cross(1, 0);
    EXPECT_TRUE(g.justReleased->get_DPAD_UP());
    EXPECT_TRUE(g.justPressed->get_DPAD_RIGHT());
    EXPECT_FALSE(g.pressed->get_A()) << "no cross or tilt axis lands on a face button";
    EXPECT_FALSE(g.pressed->get_X());
    // cross() runs one frame, which leaves the direction just released; the next frame clears that
    // too.
    cross(0, 0);
    run->frame();
    EXPECT_FALSE(g.anyButton());
  }
}

// The firstActive and lastActive fields change with connections and events, while
// getFirstActiveGamepad() looks for a gamepad that has input now. That is why it gives null once
// the button is up, though firstActive is still set.
TEST_F(GamepadTest, FirstAndLastActiveFollowTheDevicesEvents) {
  added(0, 2);
  added(1, 0);
  GxGamepad& ps4 = pad(0);
  GxGamepad& xinput = pad(1);
  EXPECT_EQ(pads().firstActive.get(), &ps4);
  EXPECT_EQ(pads().lastActive.get(), &xinput);
  button(0, 1, true);
  EXPECT_EQ(pads().lastActive.get(), &ps4) << "every event makes its gamepad the last active";
  EXPECT_EQ(pads().getFirstActiveGamepadID(), 0);
  button(0, 1, false);
  run->frames(2);
  EXPECT_EQ(pads().getFirstActiveGamepad(), nullptr) << "no input on any";
  // No frame is needed here: the button's state changes as the event is dispatched.
  button(1, 0, true);
  EXPECT_EQ(pads().getFirstActiveGamepadID(), 1);
  EXPECT_EQ(pads().getActiveGamepadIDs(), std::vector<std::int32_t>{1});

  removed(0);
  EXPECT_EQ(pads().firstActive, nullptr) << "not handed on to another gamepad";
  EXPECT_EQ(pads().lastActive.get(), &xinput);
  added(2, 3);
  EXPECT_EQ(pads().firstActive.get(), &pad(2));
  // getByID() counts active slots, not device ids: device 2 fills slot 0, which device 0 left.
  EXPECT_EQ(pads().getByID(0), &pad(2)) << "the new gamepad takes the freed active slot";
  EXPECT_EQ(pads().getByID(1), &xinput);
}

}  // namespace
}  // namespace gamepadtest
