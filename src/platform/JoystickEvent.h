#pragma once

#include <cstdint>
#include <vector>

#include "platform/Event.h"

namespace platform {

// A game-controller event, dispatched on the stage. device names the device
// in every event while it stays connected (a small number; a device that
// comes back may get the number of one that went). Numbers are in the raw-id
// layout of the device's family (see Joystick):
//  - "buttonDown" / "buttonUp": id, the raw button id;
//  - "axisMove": axis, the current value of every axis by raw axis index, in
//    -1 to 1 (triggers and other one-sided axes read -1 at rest);
//  - "hatMove": x and y, the hat's direction (-1, 0 or 1);
//  - "ballMove": x and y, the ball's motion;
//  - "deviceAdded": x, the family number (0 XInput, 1 not recognised, 2 PS4,
//    3 OUYA, 4 Mayflash Wii remote, 5 Wii remote);
//  - "deviceRemoved".
class JoystickEvent : public Event {
 public:
  static constexpr const char* AXIS_MOVE = "axisMove";
  static constexpr const char* BALL_MOVE = "ballMove";
  static constexpr const char* BUTTON_DOWN = "buttonDown";
  static constexpr const char* BUTTON_UP = "buttonUp";
  static constexpr const char* HAT_MOVE = "hatMove";
  static constexpr const char* DEVICE_ADDED = "deviceAdded";
  static constexpr const char* DEVICE_REMOVED = "deviceRemoved";

  using Event::Event;

  std::int32_t device = 0;
  std::int32_t id = 0;
  std::vector<double> axis;
  double x = 0;
  double y = 0;
};

}  // namespace platform
