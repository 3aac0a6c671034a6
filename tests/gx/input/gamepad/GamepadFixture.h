/*
 * Gives gamepad tests short calls that build joystick events and dispatch them on the running
 * game's stage, so input takes the same path through the manager as real events. The helpers only
 * send; a test runs the frame itself when it needs the states to move on.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "../InputFixture.h"
#include "gx/GxGInput.h"
#include "gx/input/gamepad/GxGamepad.h"
#include "gx/input/gamepad/GxGamepadManager.h"
#include "platform/JoystickEvent.h"
#include "platform/Stage.h"

namespace gamepadtest {

using gx::input::gamepad::GxGamepad;
using gx::input::gamepad::GxGamepadManager;
using I = gx::input::gamepad::GxGamepadInputID;
using platform::JoystickEvent;

// A headless game past its first frame. Joystick events go to the stage as
// the platform sends them; the manager's states move with the next frame.
class GamepadTest : public inputtest::InputTest {
 protected:
  GxGamepadManager& pads() const { return *gx::GxG::gamepads; }

  // Fields a given event type doesn't use keep their zero or empty defaults.
  void send(const char* type, std::int32_t device, std::int32_t id = 0,
            std::vector<double> axis = {}, double x = 0, double y = 0) const {
    JoystickEvent e(type);
    e.device = device;
    e.id = id;
    e.axis = std::move(axis);
    e.x = x;
    e.y = y;
    run->stage().dispatchEvent(e);
  }
  // The family number travels in the event's x, the field that hats and balls use for their
  // position.
  void added(std::int32_t device, double family) const {
    send(JoystickEvent::DEVICE_ADDED, device, 0, {}, family);
  }
  void removed(std::int32_t device) const { send(JoystickEvent::DEVICE_REMOVED, device); }
  void button(std::int32_t device, std::int32_t raw, bool down) const {
    send(down ? JoystickEvent::BUTTON_DOWN : JoystickEvent::BUTTON_UP, device, raw);
  }
  void axes(std::int32_t device, std::vector<double> values) const {
    send(JoystickEvent::AXIS_MOVE, device, 0, std::move(values));
  }
  void hat(std::int32_t device, double x, double y) const {
    send(JoystickEvent::HAT_MOVE, device, 0, {}, x, y);
  }
  void ball(std::int32_t device, double x, double y) const {
    send(JoystickEvent::BALL_MOVE, device, 0, {}, x, y);
  }
  // Looks up by device id, unlike the manager's getByID(), which goes by active slot. The list can
  // have empty entries below a higher device id, so a missing gamepad throws here instead of
  // giving a null reference.
  GxGamepad& pad(std::int32_t device) const {
    GxGamepad* g = device < static_cast<std::int32_t>(pads()._gamepads.size())
                       ? pads()._gamepads[static_cast<std::size_t>(device)].get()
                       : nullptr;
    if (!g) throw std::runtime_error("no gamepad for the device");
    return *g;
  }
};

}  // namespace gamepadtest
