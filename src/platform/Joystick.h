#pragma once

#include <cstdint>

union SDL_Event;

namespace platform {

class EventDispatcher;

// Turns the window system's joystick and game-controller events into the
// stage's joystick events (JoystickEvent). Each device gets, when it is
// added, the lowest device number no connected device has, and keeps it
// until removed; it is known by SDL's instance id meanwhile, so the shifting
// device indices never mix devices up, and an "added" for a device already
// open (devices present at start are announced twice) is dropped. A game
// controller is reported in the raw-id layout of its family (JoystickLayout):
// buttons by the family's ids, axes in one list by the family's indices
// (triggers -1 at rest), the d-pad as a hat or as the cross's axes. A
// joystick SDL knows no controller layout for comes as family OTHER with its
// own button, axis, hat and ball numbers.
class Joystick {
 public:
  Joystick() = delete;

  // Starts SDL's joystick and game-controller systems; the devices present
  // are announced at the first event pump. Under the headless (dummy) video
  // driver, controller input counts without a focused window. A failure is
  // reported on standard error and the game goes on without controllers.
  static void start();
  // Closes every device (without events) and stops the systems.
  static void stop();
  // Handles a joystick or controller event; other events are ignored.
  static void dispatch(EventDispatcher& target, const SDL_Event& event);
  // The device number given to an SDL instance id, -1 when it is not open.
  static std::int32_t deviceOf(std::int32_t instanceID);
};

}  // namespace platform
