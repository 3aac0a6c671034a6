/*
 * Turns SDL's joystick and controller events into JoystickEvents sent to a given target. Control
 * enters through dispatch: device events open or close entries in one shared device list, and
 * input events are matched to their entry by SDL instance id. A device SDL knows as a controller
 * goes through its family's JoystickLayout, which gives the button and axis numbers to send; a
 * plain joystick keeps SDL's own numbers. Call start first, since added devices are ignored until
 * it succeeds, and stop to close what is open.
 */
#include "platform/Joystick.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/EventDispatcher.h"
#include "platform/JoystickEvent.h"
#include "platform/JoystickLayout.h"

namespace platform {

namespace {

// A plain joystick's axis list is cut to this many axes.
constexpr int kMaxAxes = 64;

struct Device {
  SDL_JoystickID instance = -1;
  std::int32_t number = 0;
  // Exactly one of the two is open.
  SDL_GameController* controller = nullptr;
  SDL_Joystick* joystick = nullptr;
  // The family's layout (controllers only).
  const JoystickLayout* layout = nullptr;
  // Last known value of each axis, by the number sent out; AXIS_MOVE carries the whole list, not
  // just the axis that moved.
  std::vector<double> axes;
  // The d-pad buttons held, by ControllerButton::DPAD_UP ... DPAD_RIGHT.
  bool dpad[4] = {false, false, false, false};
  // The trigger buttons held, left and right.
  bool triggerDown[2] = {false, false};
};

std::vector<Device>& devices() {
  static std::vector<Device> list;
  return list;
}

bool started = false;

Device* find(SDL_JoystickID instance) {
  for (Device& d : devices())
    if (d.instance == instance) return &d;
  return nullptr;
}

// The lowest number not in use, so a gap is filled first: with 0 and 2 taken it answers 1, and a
// device plugged in again may get its old number back.
std::int32_t freeNumber() {
  std::int32_t number = 0;
  while (std::any_of(devices().begin(), devices().end(),
                     [&](const Device& d) { return d.number == number; }))
    ++number;
  return number;
}

void close(Device& d) {
  if (d.controller) SDL_GameControllerClose(d.controller);
  if (d.joystick) SDL_JoystickClose(d.joystick);
  d.controller = nullptr;
  d.joystick = nullptr;
}

template <class Fill>
void send(EventDispatcher& target, const Device& d, const char* type, Fill fill) {
  JoystickEvent e(type);
  e.device = d.number;
  fill(e);
  target.dispatchEvent(e);
}

void sendButton(EventDispatcher& target, const Device& d, std::int32_t raw, bool down) {
  send(target, d, down ? JoystickEvent::BUTTON_DOWN : JoystickEvent::BUTTON_UP,
       [&](JoystickEvent& e) { e.id = raw; });
}

void sendAxes(EventDispatcher& target, const Device& d) {
  send(target, d, JoystickEvent::AXIS_MOVE, [&](JoystickEvent& e) { e.axis = d.axes; });
}

// What x and y mean depends on the type: a hat direction, a ball's motion, or for DEVICE_ADDED the
// family in x.
void sendPoint(EventDispatcher& target, const Device& d, const char* type, double x, double y) {
  send(target, d, type, [&](JoystickEvent& e) {
    e.x = x;
    e.y = y;
  });
}

double stickValue(Sint16 value) {
  // -32768 / 32767 falls just below -1, hence the lower bound; 32767 gives exactly 1.
  return std::max(-1.0, value / 32767.0);
}

// SDL's triggers run from 0 (rest) to 32767.
double triggerValue(Sint16 value) {
  // Stretched to the range sticks use: 0 gives -1, 32767 gives 1 and 16384, just past half way,
  // gives a little over 0.
  return std::clamp(value / 32767.0, 0.0, 1.0) * 2 - 1;
}

Device openController(int index) {
  Device d;
  d.controller = SDL_GameControllerOpen(index);
  if (!d.controller) return d;
  const char* name = SDL_GameControllerName(d.controller);
  d.layout = &JoystickLayout::of(JoystickLayout::recognise(
      SDL_GameControllerGetType(d.controller), SDL_GameControllerGetVendor(d.controller),
      SDL_GameControllerGetProduct(d.controller), name ? name : ""));
  d.axes.resize(static_cast<std::size_t>(d.layout->axisCount));
  // The first AXIS_MOVE sends untouched axes too, so they must start at their resting values.
  for (std::size_t i = 0; i < d.axes.size(); ++i)
    d.axes[i] = d.layout->restingValue(static_cast<std::int32_t>(i));
  return d;
}

Device openJoystick(int index) {
  Device d;
  d.joystick = SDL_JoystickOpen(index);
  if (!d.joystick) return d;
  const int count = std::clamp(SDL_JoystickNumAxes(d.joystick), 0, kMaxAxes);
  for (int i = 0; i < count; ++i) d.axes.push_back(stickValue(SDL_JoystickGetAxis(d.joystick, i)));
  return d;
}

// Opens every device not open yet, so a stale index in the event, a device
// announced twice or one whose own event is still queued all end the same.
void openNewDevices(EventDispatcher& target) {
  for (int index = 0; index < SDL_NumJoysticks(); ++index) {
    const SDL_JoystickID instance = SDL_JoystickGetDeviceInstanceID(index);
    if (instance < 0 || find(instance)) continue;
    Device d = SDL_IsGameController(index) ? openController(index) : openJoystick(index);
    if (!d.controller && !d.joystick) continue;
    d.instance = instance;
    d.number = freeNumber();
    const ControllerFamily family = d.layout ? d.layout->family : ControllerFamily::OTHER;
    // Listed before the event goes out, so deviceOf already knows the device when a listener asks.
    devices().push_back(std::move(d));
    sendPoint(target, devices().back(), JoystickEvent::DEVICE_ADDED, static_cast<double>(family),
              0);
  }
}

void removeDevice(EventDispatcher& target, SDL_JoystickID instance) {
  auto& list = devices();
  auto it = std::find_if(list.begin(), list.end(),
                         [&](const Device& d) { return d.instance == instance; });
  if (it == list.end()) return;
  // Device has no destructor that closes its handles, so erasing the moved-from entry leaves just
  // this copy to close. The number is free again before the event goes out. A controller's removal
  // arrives as both a joystick and a controller event; the second finds no entry and returns
  // above.
  Device gone = std::move(*it);
  list.erase(it);
  close(gone);
  send(target, gone, JoystickEvent::DEVICE_REMOVED, [](JoystickEvent&) {});
}

void sendDpad(EventDispatcher& target, Device& d) {
  // Opposite buttons held together cancel to 0; up is -1, as y grows downwards.
  const double x = (d.dpad[3] ? 1 : 0) - (d.dpad[2] ? 1 : 0);
  const double y = (d.dpad[1] ? 1 : 0) - (d.dpad[0] ? 1 : 0);
  if (d.layout->dpad == JoystickLayout::Dpad::HAT) {
    sendPoint(target, d, JoystickEvent::HAT_MOVE, x, y);
    return;
  }
  d.axes[static_cast<std::size_t>(d.layout->dpadX)] = x;
  d.axes[static_cast<std::size_t>(d.layout->dpadY)] = y;
  sendAxes(target, d);
}

void controllerButton(EventDispatcher& target, Device& d, int button, bool down) {
  // The subtraction below relies on the four d-pad values being consecutive, in the order up,
  // down, left, right.
  const int first = static_cast<int>(ControllerButton::DPAD_UP);
  if (button >= first && button <= static_cast<int>(ControllerButton::DPAD_RIGHT)) {
    bool& held = d.dpad[button - first];
    if (held == down) return;
    held = down;
    sendDpad(target, d);
    return;
  }
  // A negative number means the layout has no such button, and the press is dropped.
  const std::int32_t raw = d.layout->rawButton(static_cast<ControllerButton>(button));
  if (raw >= 0) sendButton(target, d, raw, down);
}

void controllerAxis(EventDispatcher& target, Device& d, int axis, Sint16 value) {
  const auto which = static_cast<ControllerAxis>(axis);
  const bool trigger =
      which == ControllerAxis::LEFT_TRIGGER || which == ControllerAxis::RIGHT_TRIGGER;
  const double v = trigger ? triggerValue(value) : stickValue(value);
  const std::int32_t raw = d.layout->rawAxis(which);
  if (raw >= 0 && static_cast<std::size_t>(raw) < d.axes.size()) {
    d.axes[static_cast<std::size_t>(raw)] = v;
    sendAxes(target, d);
  }
  // A layout may also number a trigger as a button. A value of 20000 makes v about 0.22, so
  // BUTTON_DOWN follows the axis event; a further move to 25000 sends the axis alone, as held is
  // already true.
  const std::int32_t button = trigger ? d.layout->triggerButton(which) : -1;
  if (button < 0) return;
  bool& held = d.triggerDown[which == ControllerAxis::LEFT_TRIGGER ? 0 : 1];
  // More than half pressed counts as down.
  if (held == (v > 0)) return;
  held = v > 0;
  sendButton(target, d, button, held);
}

void joystickAxis(EventDispatcher& target, Device& d, int axis, Sint16 value) {
  if (axis < 0 || axis >= kMaxAxes) return;
  // An axis past the known count grows the list, with 0 for the gaps: axis 5 on a list of three
  // makes six entries.
  if (d.axes.size() <= static_cast<std::size_t>(axis))
    d.axes.resize(static_cast<std::size_t>(axis) + 1, 0.0);
  d.axes[static_cast<std::size_t>(axis)] = stickValue(value);
  sendAxes(target, d);
}

void joystickHat(EventDispatcher& target, const Device& d, Uint8 value) {
  const double x = ((value & SDL_HAT_RIGHT) ? 1 : 0) - ((value & SDL_HAT_LEFT) ? 1 : 0);
  const double y = ((value & SDL_HAT_DOWN) ? 1 : 0) - ((value & SDL_HAT_UP) ? 1 : 0);
  sendPoint(target, d, JoystickEvent::HAT_MOVE, x, y);
}

// The device of a controller event, or of a joystick event of a plain
// joystick (a controller's own joystick events are left out).
Device* controllerOf(SDL_JoystickID instance) {
  Device* d = find(instance);
  return d && d->controller ? d : nullptr;
}
// SDL reports an opened controller's input as joystick events too; without the check each press
// would be sent twice.
Device* plainJoystickOf(SDL_JoystickID instance) {
  Device* d = find(instance);
  return d && d->joystick ? d : nullptr;
}

}  // namespace

void Joystick::start() {
  if (started) return;
  const char* driver = SDL_WasInit(SDL_INIT_VIDEO) ? SDL_GetCurrentVideoDriver() : nullptr;
  // A headless window never has the focus SDL wants before it passes
  // controller input on.
  if (driver && std::strcmp(driver, "dummy") == 0)
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  // On failure started stays false, so a later start tries again and dispatch opens nothing
  // meanwhile.
  if (SDL_InitSubSystem(SDL_INIT_JOYSTICK | SDL_INIT_GAMECONTROLLER) != 0) {
    std::fprintf(stderr, "Game controllers are not available: %s\n", SDL_GetError());
    return;
  }
  started = true;
}

void Joystick::stop() {
  // Handles are closed while the subsystems still run. No DEVICE_REMOVED is sent for them.
  for (Device& d : devices()) close(d);
  devices().clear();
  if (!started) return;
  started = false;
  SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_JOYSTICK);
}

std::int32_t Joystick::deviceOf(std::int32_t instanceID) {
  const Device* d = find(instanceID);
  return d ? d->number : -1;
}

void Joystick::dispatch(EventDispatcher& target, const SDL_Event& e) {
  switch (e.type) {
    case SDL_JOYDEVICEADDED:
    case SDL_CONTROLLERDEVICEADDED:
      if (started) openNewDevices(target);
      break;
    case SDL_JOYDEVICEREMOVED:
      // For a removal, which holds the instance id; for an added event it is a device index.
      removeDevice(target, e.jdevice.which);
      break;
    case SDL_CONTROLLERDEVICEREMOVED:
      removeDevice(target, e.cdevice.which);
      break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      if (Device* d = controllerOf(e.cbutton.which))
        controllerButton(target, *d, e.cbutton.button, e.type == SDL_CONTROLLERBUTTONDOWN);
      break;
    case SDL_CONTROLLERAXISMOTION:
      if (Device* d = controllerOf(e.caxis.which))
        controllerAxis(target, *d, e.caxis.axis, e.caxis.value);
      break;
    case SDL_JOYBUTTONDOWN:
    case SDL_JOYBUTTONUP:
      if (Device* d = plainJoystickOf(e.jbutton.which))
        sendButton(target, *d, e.jbutton.button, e.type == SDL_JOYBUTTONDOWN);
      break;
    case SDL_JOYAXISMOTION:
      if (Device* d = plainJoystickOf(e.jaxis.which))
        joystickAxis(target, *d, e.jaxis.axis, e.jaxis.value);
      break;
    case SDL_JOYHATMOTION:
      // The engine knows one hat per device.
      if (Device* d = plainJoystickOf(e.jhat.which); d && e.jhat.hat == 0)
        joystickHat(target, *d, e.jhat.value);
      break;
    // The ball's index is not passed on, so several balls on one device look like one.
    case SDL_JOYBALLMOTION:
      if (Device* d = plainJoystickOf(e.jball.which))
        sendPoint(target, *d, JoystickEvent::BALL_MOVE, e.jball.xrel, e.jball.yrel);
      break;
  }
}

}  // namespace platform
