/*
 * Checks how controllers are recognised and laid out, and how device events travel from SDL to
 * stage listeners. The layout tests query JoystickLayout directly and need no window. The fixture
 * opens a headless stage and records the joystick events it dispatches; its tests attach virtual
 * devices through InputQueue, then either let pumpEvents deliver what is waiting or hand a made-up
 * SDL_Event straight to handleEvent. A device has to be attached and pumped before its own events
 * get through.
 */
#include "platform/Joystick.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "HeadlessStage.h"
#include "platform/InputQueue.h"
#include "platform/JoystickEvent.h"
#include "platform/JoystickLayout.h"
#include "runtime/Make.h"

namespace {

using namespace platform;

TEST(JoystickLayoutTest, ControllersAreRecognisedByTypeIDsAndName) {
  struct Case {
    const char* what;
    int type;
    std::uint16_t vendor, product;
    const char* name;
    ControllerFamily family;
  };
  // Where SDL's type is unknown, the IDs and the name must tell families apart: 0x057e/0x0306 is a
  // plain Wii remote under the name "W" but a Mayflash one under "MAYFLASH Wiimote", while a
  // Mayflash name with other IDs stays OTHER.
  const Case cases[] = {
      {"Xbox 360", SDL_CONTROLLER_TYPE_XBOX360, 0x045e, 0x028e, "X", ControllerFamily::XINPUT},
      {"Xbox One", SDL_CONTROLLER_TYPE_XBOXONE, 0x045e, 0x02ea, "X", ControllerFamily::XINPUT},
      {"PS4", SDL_CONTROLLER_TYPE_PS4, 0x054c, 0x05c4, "P", ControllerFamily::PS4},
      {"PS5 reads as PS4", SDL_CONTROLLER_TYPE_PS5, 0x054c, 0x0ce6, "P", ControllerFamily::PS4},
      {"PS3 reads as PS4", SDL_CONTROLLER_TYPE_PS3, 0x054c, 0x0268, "P", ControllerFamily::PS4},
      {"OUYA", SDL_CONTROLLER_TYPE_UNKNOWN, 0x2836, 0x0001, "OUYA", ControllerFamily::OUYA},
      {"Wii remote", SDL_CONTROLLER_TYPE_UNKNOWN, 0x057e, 0x0306, "W",
       ControllerFamily::WII_REMOTE},
      {"Wii remote plus", SDL_CONTROLLER_TYPE_UNKNOWN, 0x057e, 0x0330, "W",
       ControllerFamily::WII_REMOTE},
      {"Mayflash adapter", SDL_CONTROLLER_TYPE_UNKNOWN, 0x057e, 0x0306, "MAYFLASH Wiimote",
       ControllerFamily::MAYFLASH_WII_REMOTE},
      {"Mayflash, not Wii", SDL_CONTROLLER_TYPE_UNKNOWN, 0x0079, 0x1844, "Mayflash GameCube",
       ControllerFamily::OTHER},
      {"Switch Pro", SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_PRO, 0x057e, 0x2009, "S",
       ControllerFamily::OTHER},
      {"virtual", SDL_CONTROLLER_TYPE_VIRTUAL, 0, 0, "V", ControllerFamily::OTHER},
  };
  for (const Case& c : cases)
    EXPECT_EQ(JoystickLayout::recognise(c.type, c.vendor, c.product, c.name), c.family) << c.what;
  // Feeding a family's own identity back in with the virtual type must lead to the same family, so
  // the IDs and name have to be enough by themselves.
  for (ControllerFamily f : {ControllerFamily::OUYA, ControllerFamily::WII_REMOTE,
                             ControllerFamily::MAYFLASH_WII_REMOTE, ControllerFamily::OTHER}) {
    const JoystickLayout::Identity& id = JoystickLayout::of(f).identity;
    EXPECT_EQ(
        JoystickLayout::recognise(SDL_CONTROLLER_TYPE_VIRTUAL, id.vendor, id.product, id.name), f)
        << "a family's own identity";
  }
}

TEST(JoystickLayoutTest, AxesRestAtZeroOnlyWhereTheyAreCentred) {
  const JoystickLayout& xinput = JoystickLayout::of(ControllerFamily::XINPUT);
  // Axes 2 and 5 rest at the low end of their range, not in the middle, so a released one reads -1
  // and not 0.
  const std::vector<double> xinputRest = {0, 0, -1, 0, 0, -1};
  for (std::int32_t i = 0; i < xinput.axisCount; ++i)
    EXPECT_EQ(xinput.restingValue(i), xinputRest[static_cast<std::size_t>(i)]) << i;
  const JoystickLayout& ps4 = JoystickLayout::of(ControllerFamily::PS4);
  // Axis numbers do not carry over between families: index 5 rests at -1 for XINPUT but at 0 here.
  EXPECT_EQ(ps4.restingValue(3), -1) << "L2";
  EXPECT_EQ(ps4.restingValue(5), 0) << "right stick y";
  const JoystickLayout& wii = JoystickLayout::of(ControllerFamily::WII_REMOTE);
  for (std::int32_t i = 0; i < wii.axisCount; ++i) EXPECT_EQ(wii.restingValue(i), 0) << i;
  // Here -1 is an axis index meaning "none", not a resting value.
  EXPECT_EQ(wii.rawAxis(ControllerAxis::LEFT_TRIGGER), -1);
  EXPECT_EQ(JoystickLayout::of(ControllerFamily::OUYA).triggerButton(ControllerAxis::LEFT_TRIGGER),
            8);
}

class JoystickTest : public platformtest::HeadlessStage {
 protected:
  void SetUp() override {
    HeadlessStage::SetUp();
    for (const char* type : {JoystickEvent::DEVICE_ADDED, JoystickEvent::DEVICE_REMOVED,
                             JoystickEvent::BALL_MOVE, JoystickEvent::BUTTON_DOWN})
      stage->addEventListener(type, listener);
  }

  // Filled together, one entry per event heard, so types[i] and xs[i] describe the same event. The
  // meaning of x depends on the type: the family's number for deviceAdded, the horizontal motion
  // for ballMove.
  std::vector<std::string> types;
  std::vector<double> xs;
  // The cast is unchecked, so this listener may be added only for types that arrive as a
  // JoystickEvent.
  EventDispatcher::Listener listener = gx::delegate([this](Event* e) {
    types.push_back(e->type);
    xs.push_back(static_cast<JoystickEvent*>(e)->x);
  });
};

TEST_F(JoystickTest, PlainJoysticksSendTheirBallsAndButtons) {
  const std::int32_t handle = InputQueue::attachJoystick(2, 0, 0);
  ASSERT_GE(handle, 0);
  stage->pumpEvents();
  EXPECT_EQ(types, std::vector<std::string>{"deviceAdded"});
  EXPECT_EQ(xs, std::vector<double>{1}) << "family OTHER";
  EXPECT_EQ(Joystick::deviceOf(handle), 0);

  SDL_Event ball{};
  ball.type = SDL_JOYBALLMOTION;
  ball.jball.which = handle;
  ball.jball.xrel = 3;
  ball.jball.yrel = -2;
  stage->handleEvent(ball);
  // Ball events name their device by instance id, so handle + 100 matches no open device. The
  // count stays at two: deviceAdded and one ballMove.
  SDL_Event other = ball;
  other.jball.which = handle + 100;
  stage->handleEvent(other);
  EXPECT_EQ(types.back(), "ballMove");
  EXPECT_EQ(xs.back(), 3);
  EXPECT_EQ(types.size(), 2u) << "events of devices not open are dropped";
}

TEST_F(JoystickTest, AStaleAddedEventOpensNothingTwice) {
  const std::int32_t handle = InputQueue::attachController(ControllerFamily::PS4);
  ASSERT_GE(handle, 0);
  stage->pumpEvents();
  // In an added event `which` is a device index, not an instance id. Index 0 is the controller
  // opened by the pump above, so no second deviceAdded may follow.
  SDL_Event again{};
  again.type = SDL_CONTROLLERDEVICEADDED;
  again.cdevice.which = 0;
  stage->handleEvent(again);
  again.type = SDL_JOYDEVICEADDED;
  again.jdevice.which = 5;  // an index that no longer names a device
  stage->handleEvent(again);
  EXPECT_EQ(types, std::vector<std::string>{"deviceAdded"});
  EXPECT_EQ(xs, std::vector<double>{2});
  ASSERT_TRUE(InputQueue::detachController(handle));
  stage->pumpEvents();
  EXPECT_EQ(types.back(), "deviceRemoved");
  // The first detach used up the handle; a repeat reports false.
  EXPECT_FALSE(InputQueue::detachController(handle));
}

// A plain TEST without the fixture, so no stage is open when these calls are made.
TEST(JoystickWithoutWindowTest, VirtualControllersNeedAWindow) {
  EXPECT_EQ(InputQueue::attachController(ControllerFamily::XINPUT), -1);
  EXPECT_FALSE(InputQueue::setControllerButton(0, 0, true));
}

}  // namespace
