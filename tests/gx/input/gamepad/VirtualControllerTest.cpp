/*
 * Feeds button, axis and hat changes in at the device end, runs whole frames of the game, and
 * checks both the joystick events on the stage and what the gamepads then answer. One scenario is
 * played for every row of kPlugged, and the other game tests record events in an EventLog to pin
 * down device numbers, axis layouts and events that must come only once. Changes take effect when
 * a frame runs, so frames are run between a change and its check. The last test needs no game: it
 * holds JoystickLayout's raw button numbers against the mappings.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GamepadFixture.h"
#include "gx/input/gamepad/GxGamepadModel.h"
#include "platform/JoystickLayout.h"

// Controllers plugged into the headless game through SDL's virtual joysticks:
// the whole road from the window system's events to logical ids.
namespace gamepadtest {
namespace {

using gx::input::gamepad::GxGamepadModel;
using gx::input::InputState::PRESSED;
using platform::ControllerAxis;
using platform::ControllerButton;
using platform::ControllerFamily;
using platform::JoystickLayout;

// Pairs a family to plug in with the model the manager should guess for it. The two flags say
// which parts of the scenario the controller can answer.
struct Plugged {
  ControllerFamily family;
  GxGamepadModel model;
  // False for OUYA, whose mapping has no raw id for START.
  bool hasStart;
  // False for the bare Wii Remotes, where the cross takes the place of the left stick.
  bool hasSticks;
};

// GoogleTest uses this operator to print the parameter in its messages; without it the struct
// would appear as raw bytes.
std::ostream& operator<<(std::ostream& out, const Plugged& p) {
  return out << nameOf(p.model);
}

const Plugged kPlugged[] = {
    {ControllerFamily::XINPUT, GxGamepadModel::XINPUT, true, true},
    {ControllerFamily::OTHER, GxGamepadModel::UNKNOWN, true, true},
    {ControllerFamily::PS4, GxGamepadModel::PS4, true, true},
    {ControllerFamily::OUYA, GxGamepadModel::OUYA, false, true},
    {ControllerFamily::MAYFLASH_WII_REMOTE, GxGamepadModel::MAYFLASH_WII_REMOTE, true, false},
    {ControllerFamily::WII_REMOTE, GxGamepadModel::WII_REMOTE, true, false},
};

// Every joystick event the stage hears, as "type device".
class EventLog : public gx::Object {
 public:
  // One handler serves all six event types, so the log keeps the order in which they came.
  void listen(platform::EventDispatcher& stage) {
    for (const char* type :
         {JoystickEvent::DEVICE_ADDED, JoystickEvent::DEVICE_REMOVED, JoystickEvent::BUTTON_DOWN,
          JoystickEvent::BUTTON_UP, JoystickEvent::AXIS_MOVE, JoystickEvent::HAT_MOVE})
      stage.addEventListener(type, platform::EventDispatcher::Listener::bind(this, &EventLog::on));
  }
  void on(platform::Event* e) {
    // Only joystick event types are listened to, and the cast result is used unchecked, so a type
    // sent with another event class must not be added to the list.
    const auto* j = dynamic_cast<JoystickEvent*>(e);
    events.push_back(j->type + " " + std::to_string(j->device));
    last = *j;
  }
  // Empties the log while returning it, so each call covers just the events since the previous
  // one. last is not cleared.
  std::vector<std::string> take() { return std::exchange(events, {}); }

  std::vector<std::string> events;
  // Copies the values out of the event, so they can be read after the handler has returned. Each
  // new event of any type overwrites them.
  struct Last {
    std::vector<double> axis;
    double x = 0, y = 0;
    Last& operator=(const JoystickEvent& e) {
      axis = e.axis;
      x = e.x;
      y = e.y;
      return *this;
    }
  } last;
};

class PluggedTest : public GamepadTest, public ::testing::WithParamInterface<Plugged> {};

TEST_P(PluggedTest, PlaysThroughTheManager) {
  const Plugged& p = GetParam();
  run->frames(3);  // the game runs before the controller comes
  const std::int32_t c = run->addController(p.family);
  EXPECT_EQ(run->controllerDevice(c), -1) << "announced at the next frame";
  run->frame();
  const std::int32_t device = run->controllerDevice(c);
  // Stops here on a wrong number, since everything below works on the gamepad of this device.
  ASSERT_EQ(device, 0);
  GxGamepad& g = pad(device);
  EXPECT_EQ(g.model, p.model);

  run->pressButton(c, ControllerButton::A);
  run->frame();
  EXPECT_TRUE(g.justPressed->get_A());
  run->frame();
  EXPECT_TRUE(g.pressed->get_A());
  run->releaseButton(c, ControllerButton::A);
  run->frame();
  EXPECT_TRUE(g.justReleased->get_A());

  run->pressButton(c, ControllerButton::START);
  run->pressButton(c, ControllerButton::DPAD_UP);
  run->frame();
  // OUYA gets the same press, but nothing may come of it.
  EXPECT_EQ(g.justPressed->get_START(), p.hasStart);
  EXPECT_TRUE(g.justPressed->get_DPAD_UP());
  // Both changes fall into one frame, so moving from one direction to the next must give a release
  // and a press together.
  run->releaseButton(c, ControllerButton::DPAD_UP);
  run->pressButton(c, ControllerButton::DPAD_RIGHT);
  run->frame();
  EXPECT_TRUE(g.justReleased->get_DPAD_UP());
  EXPECT_TRUE(g.justPressed->get_DPAD_RIGHT());
  run->releaseButton(c, ControllerButton::DPAD_RIGHT);
  run->releaseButton(c, ControllerButton::START);
  run->frames(2);
  EXPECT_FALSE(g.anyInput());

  if (p.hasSticks) {
    run->moveAxis(c, ControllerAxis::LEFT_X, -0.6);
    run->moveAxis(c, ControllerAxis::RIGHT_Y, 0.1);
    run->frame();
    // SDL keeps an axis as a 16-bit integer, so -0.6 comes back slightly rounded. One step is
    // about 1/32767, or 0.00003, well within the tolerance.
    EXPECT_NEAR(g.analog->value->get_LEFT_STICK_X(), -0.6, 1e-4);
    EXPECT_EQ(g.analog->value->get_RIGHT_STICK_Y(), 0) << "within the dead zone";
    // The mode stays on for the rest of the test, so the trigger below is read under it too.
    g.deadZoneMode = gx::input::gamepad::GxGamepadDeadZoneMode::CIRCULAR;
    EXPECT_NEAR(g.analog->value->get_LEFT_STICK_Y(), 0, 1e-4);
  }

  run->moveAxis(c, ControllerAxis::LEFT_TRIGGER, 1);
  // The second frame takes a trigger that acts as a button from JUST_PRESSED to PRESSED.
  run->frames(2);
  switch (p.family) {
    case ControllerFamily::OUYA:
      EXPECT_TRUE(g.checkStatus(I::LEFT_TRIGGER, PRESSED)) << "its trigger is a button";
      break;
    case ControllerFamily::WII_REMOTE:
    case ControllerFamily::MAYFLASH_WII_REMOTE:
      // No stick was moved for these families and the earlier buttons are released, so any input
      // found here could only come from the trigger.
      EXPECT_FALSE(g.anyInput()) << "the remote has no trigger";
      break;
    default:
      EXPECT_NEAR(g.analog->value->get_LEFT_TRIGGER(), 1, 1e-4);
      EXPECT_TRUE(g.pressed->get_LEFT_TRIGGER());
  }

  // Keeps the gamepad alive past its removal, so its connected flag can still be read.
  gx::Ref<GxGamepad> held(&g);
  run->removeController(c);
  run->frame();
  EXPECT_EQ(pads().get_numActiveGamepads(), 0);
  EXPECT_FALSE(held->connected);
  EXPECT_EQ(run->controllerDevice(c), -1);
}

// The model's name becomes part of the test's name. GoogleTest wants these unique and made of
// letters, digits and underscores, so no two rows of kPlugged may share a model.
INSTANTIATE_TEST_SUITE_P(EveryFamily, PluggedTest, ::testing::ValuesIn(kPlugged),
                         [](const auto& info) { return std::string(nameOf(info.param.model)); });

TEST_F(GamepadTest, DevicesAreKnownByInstanceAndAnnouncedOnce) {
  gx::Ref<EventLog> log = gx::make<EventLog>();
  // Listens before anything is plugged in, or the deviceAdded events would be missed.
  log->listen(run->stage());
  const std::int32_t first = run->addController(ControllerFamily::XINPUT);
  const std::int32_t second = run->addController(ControllerFamily::PS4);
  run->frames(3);
  EXPECT_EQ(log->take(), (std::vector<std::string>{"deviceAdded 0", "deviceAdded 1"}))
      << "the joystick and the controller announcement make one device";

  run->removeController(first);
  run->frame();
  EXPECT_EQ(log->take(), std::vector<std::string>{"deviceRemoved 0"});
  EXPECT_EQ(run->controllerDevice(second), 1) << "its index shifted, its number did not";
  run->pressButton(second, ControllerButton::B);
  run->frame();
  EXPECT_TRUE(pad(1).justPressed->get_B());
  EXPECT_EQ(log->take(), std::vector<std::string>{"buttonDown 1"});

  // Number 0 became free with the first controller, so the newcomer takes it instead of 2, and
  // pad(0) is now an OUYA gamepad.
  const std::int32_t third = run->addController(ControllerFamily::OUYA);
  run->frame();
  EXPECT_EQ(run->controllerDevice(third), 0) << "the lowest free number";
  EXPECT_EQ(pad(0).model, GxGamepadModel::OUYA);
  EXPECT_EQ(pads().getByID(0), &pad(0)) << "and the free active slot";
}

TEST_F(GamepadTest, TriggersRestAtMinusOneAndTheDpadComesOnce) {
  gx::Ref<EventLog> log = gx::make<EventLog>();
  log->listen(run->stage());
  const std::int32_t xinput = run->addController(ControllerFamily::XINPUT);
  const std::int32_t ouya = run->addController(ControllerFamily::OUYA);
  run->frame();
  // Drops the events from plugging in, so the next take shows only the movement.
  log->take();

  run->moveAxis(xinput, ControllerAxis::RIGHT_X, 0.5);
  run->frame();
  // One event carries all six axis values, not one event per axis.
  EXPECT_EQ(log->take(), std::vector<std::string>{"axisMove 0"});
  ASSERT_EQ(log->last.axis.size(), 6u);
  // Indexes 2 and 5 are XInput's triggers, which rest at -1 in the event. Taken by size alone that
  // would be far beyond the dead zone, so the check below makes sure a resting trigger does not
  // read as pressed.
  EXPECT_EQ(log->last.axis[2], -1);
  EXPECT_EQ(log->last.axis[5], -1);
  EXPECT_NEAR(log->last.axis[3], 0.5, 1e-4);
  EXPECT_FALSE(pad(0).pressed->get_LEFT_TRIGGER());

  run->moveAxis(ouya, ControllerAxis::LEFT_Y, 1);
  run->frame();
  log->take();
  ASSERT_EQ(log->last.axis.size(), 19u);
  for (std::size_t i = 0; i < 19; ++i) {
    // These four are the axes that OUYA's mapping lets drive buttons. Axis 1 was pushed to 1, the
    // other three rest at 0, and the remaining fifteen rest at -1.
    const bool stick = i == 0 || i == 1 || i == 11 || i == 14;
    EXPECT_EQ(log->last.axis[i], i == 1 ? 1 : stick ? 0 : -1) << "axis " << i;
  }

  run->pressButton(xinput, ControllerButton::DPAD_LEFT);
  run->frame();
  EXPECT_EQ(log->take(), std::vector<std::string>{"hatMove 0"}) << "a hat, not also buttons";
  EXPECT_EQ(log->last.x, -1);
  run->releaseButton(xinput, ControllerButton::DPAD_LEFT);
  run->frame();
  EXPECT_EQ(log->take(), std::vector<std::string>{"hatMove 0"});

  const std::int32_t wii = run->addController(ControllerFamily::WII_REMOTE);
  run->frame();
  log->take();
  run->pressButton(wii, ControllerButton::DPAD_DOWN);
  run->frame();
  EXPECT_EQ(log->take(), std::vector<std::string>{"axisMove 2"}) << "the remote's cross";
  // Down arrives as 1 on axis 1, with no button or hat event, yet the gamepad must still report
  // DPAD_DOWN.
  EXPECT_EQ(log->last.axis, (std::vector<double>{0, 1, 0, 0}));
  EXPECT_TRUE(pad(2).justPressed->get_DPAD_DOWN());
}

TEST_F(GamepadTest, APlainJoystickComesWithItsOwnNumbers) {
  gx::Ref<EventLog> log = gx::make<EventLog>();
  log->listen(run->stage());
  const std::int32_t stick = run->addJoystick(4, 2, 1);
  run->frame();
  EXPECT_EQ(log->take(), std::vector<std::string>{"deviceAdded 0"});
  GxGamepad& g = pad(0);
  EXPECT_EQ(g.model, GxGamepadModel::UNKNOWN);
  // Raw 3 reads as Y, as it does on XInput, and a hat y of -1 means up.
  run->pressButton(stick, 3);
  run->moveHat(stick, 0, -1);
  run->moveAxis(stick, 1, 0.5);
  run->frame();
  EXPECT_TRUE(g.justPressed->get_Y());
  EXPECT_TRUE(g.justPressed->get_DPAD_UP());
  EXPECT_NEAR(g.analog->value->get_LEFT_STICK_Y(), 0.5, 1e-4);
  run->removeController(stick);
  // The handle is refused as soon as the controller is removed, before another frame has run.
  EXPECT_THROW(run->pressButton(stick, 0), gx::Error);
  run->frame();
  EXPECT_EQ(pads().get_numActiveGamepads(), 0);
}

// Each family's raw ids, read through the mapping of the model the manager
// guesses for it, land on the logical ids of the same names.
TEST(JoystickLayoutTest, EveryFamilysButtonsReachTheirLogicalIDs) {
  // The position in this array is cast to ControllerButton below, so the order must follow that
  // enum exactly.
  const std::int32_t logical[] = {I::A,
                                  I::B,
                                  I::X,
                                  I::Y,
                                  I::BACK,
                                  I::GUIDE,
                                  I::START,
                                  I::LEFT_STICK_CLICK,
                                  I::RIGHT_STICK_CLICK,
                                  I::LEFT_SHOULDER,
                                  I::RIGHT_SHOULDER};
  for (const Plugged& p : kPlugged) {
    const JoystickLayout& layout = JoystickLayout::of(p.family);
    const gx::Ref<GxGamepad> g = gx::make<GxGamepad>(0, nullptr, p.model);
    for (std::int32_t b = 0; b < static_cast<std::int32_t>(std::size(logical)); ++b) {
      const std::int32_t raw = layout.rawButton(static_cast<ControllerButton>(b));
      // A negative number means the family has no such button, and then the mapping must lack the
      // id too. OUYA's START is such a case. Checking both branches keeps the layout and the
      // mapping from drifting apart in either direction.
      if (raw >= 0)
        EXPECT_EQ(g->mapping->getID(raw), logical[b]) << nameOf(p.model) << " button " << b;
      else
        EXPECT_EQ(g->mapping->getRawID(logical[b]), -1) << nameOf(p.model) << " button " << b;
    }
  }
}

}  // namespace
}  // namespace gamepadtest
