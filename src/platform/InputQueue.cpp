/*
 * Builds SDL events by hand and pushes them onto SDL's queue, and drives virtual joysticks that
 * SDL then reports like plugged-in ones. Key and mouse calls fill a zeroed SDL_Event and hand it
 * to push, which refuses when no stage is open. Controller calls leave the events to SDL: attach
 * creates and opens a device and records it by instance id in one shared map, where the setters
 * look it up to change its state. A device stays open until detachController or releaseControllers
 * lets it go.
 */
#include "platform/InputQueue.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "platform/JoystickLayout.h"
#include "platform/KeyTable.h"
#include "platform/Stage.h"

namespace platform {

namespace {
bool push(SDL_Event& event) {
  // Without a window nothing would read the queue until the next one opens.
  if (!Stage::current() || !SDL_WasInit(SDL_INIT_EVENTS)) return false;
  // SDL answers 1 only for an event it queued; 0 means an event filter dropped it and a negative
  // value an error, so both count as false here.
  return SDL_PushEvent(&event) == 1;
}

Uint16 modifierBits(const KeyModifiers& m) {
  // The left-hand bit stands for the key on either side: a test for KMOD_SHIFT matches, one for
  // KMOD_RSHIFT alone does not.
  Uint16 bits = KMOD_NONE;
  if (m.shift) bits |= KMOD_LSHIFT;
  if (m.control) bits |= KMOD_LCTRL;
  if (m.alt) bits |= KMOD_LALT;
  if (m.capsLock) bits |= KMOD_CAPS;
  return bits;
}

// The virtual controllers by handle (SDL instance id), each opened here so
// its state can be set before the platform has opened it.
std::map<std::int32_t, SDL_Joystick*>& virtualControllers() {
  static std::map<std::int32_t, SDL_Joystick*> map;
  return map;
}

SDL_Joystick* virtualController(std::int32_t handle) {
  auto& map = virtualControllers();
  auto found = map.find(handle);
  return found == map.end() ? nullptr : found->second;
}

// Joystick button and axis n are the controller's button and axis n, also
// where SDL knows a layout of its own for a real device of the same ids.
constexpr const char* kStandardLayout =
    "a:b0,b:b1,x:b2,y:b3,back:b4,guide:b5,start:b6,leftstick:b7,rightstick:b8,"
    "leftshoulder:b9,rightshoulder:b10,dpup:b11,dpdown:b12,dpleft:b13,dpright:b14,"
    "leftx:a0,lefty:a1,rightx:a2,righty:a3,lefttrigger:a4,righttrigger:a5,";

// The mapping reads guid, name, layout, separated by commas, so a comma inside the name would
// shift the fields after it.
void useStandardLayout(int index, const char* name) {
  char guid[64];
  SDL_JoystickGetGUIDString(SDL_JoystickGetDeviceGUID(index), guid, sizeof guid);
  const std::string mapping = std::string(guid) + "," + name + "," + kStandardLayout;
  SDL_GameControllerAddMapping(mapping.c_str());
}

std::int32_t attach(const SDL_VirtualJoystickDesc& desc) {
  if (!Stage::current() || !SDL_WasInit(SDL_INIT_JOYSTICK)) return -1;
  const int index = SDL_JoystickAttachVirtualEx(&desc);
  if (index < 0) return -1;
  if (desc.type == SDL_JOYSTICK_TYPE_GAMECONTROLLER) useStandardLayout(index, desc.name);
  SDL_Joystick* joystick = SDL_JoystickOpen(index);
  if (!joystick) {
    // Without this the device would stay attached with no handle to remove it by.
    SDL_JoystickDetachVirtual(index);
    return -1;
  }
  // The instance id stays with the device for its lifetime, while the index from attaching can
  // shift as other devices come and go.
  const std::int32_t handle = SDL_JoystickInstanceID(joystick);
  virtualControllers()[handle] = joystick;
  return handle;
}

int deviceIndexOf(std::int32_t handle) {
  for (int index = 0; index < SDL_NumJoysticks(); ++index)
    if (SDL_JoystickGetDeviceInstanceID(index) == handle) return index;
  return -1;
}

// -1 to 1 onto the whole axis range, 0 staying 0.
Sint16 axisValue(double value) {
  // The two halves scale apart because Sint16 reaches one step further down: 1 gives 32767, -1
  // gives -32768, 0.5 gives 16384 (16383.5 rounded away from zero) and 3 is first cut to 1.
  const double v = std::clamp(value, -1.0, 1.0);
  return static_cast<Sint16>(std::lround(v >= 0 ? v * 32767 : v * 32768));
}

Uint8 sdlButton(MouseButton button) {
  switch (button) {
    case MouseButton::MIDDLE:
      return SDL_BUTTON_MIDDLE;
    case MouseButton::RIGHT:
      return SDL_BUTTON_RIGHT;
    default:
      return SDL_BUTTON_LEFT;
  }
}
}  // namespace

bool InputQueue::pushKey(const KeyTableRow& row, bool down, KeyModifiers modifiers) {
  // The repeat field stays 0 from the zeroed event, so a second down without an up still looks
  // like a fresh press, not auto-repeat.
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.key.keysym.scancode = static_cast<SDL_Scancode>(row.scancode);
  e.key.keysym.sym = row.symbol;
  e.key.keysym.mod = modifierBits(modifiers);
  return push(e);
}

bool InputQueue::pushKey(std::int32_t keyCode, bool down, KeyModifiers modifiers) {
  const KeyTableRow* row = KeyTable::byKeyCode(keyCode);
  return row && pushKey(*row, down, modifiers);
}

bool InputQueue::pushMouseMove(std::int32_t x, std::int32_t y) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = x;
  e.motion.y = y;
  return push(e);
}

bool InputQueue::pushMouseButton(std::int32_t x, std::int32_t y, bool down, MouseButton button) {
  SDL_Event e{};
  e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  e.button.button = sdlButton(button);
  e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.button.clicks = 1;
  e.button.x = x;
  e.button.y = y;
  return push(e);
}

bool InputQueue::pushMouseWheel(std::int32_t delta) {
  SDL_Event e{};
  e.type = SDL_MOUSEWHEEL;
  e.wheel.y = delta;
  e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
  return push(e);
}

std::int32_t InputQueue::attachController(ControllerFamily family) {
  const JoystickLayout& layout = JoystickLayout::of(family);
  SDL_VirtualJoystickDesc desc{};
  desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
  desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
  desc.naxes = static_cast<Uint16>(ControllerAxis::COUNT);
  desc.nbuttons = static_cast<Uint16>(ControllerButton::COUNT);
  // One bit per button, lowest first: a count of 15 would give 0x7FFF. The shift needs the count
  // to stay below 32.
  desc.button_mask = (1u << static_cast<unsigned>(ControllerButton::COUNT)) - 1;
  desc.axis_mask = (1u << static_cast<unsigned>(ControllerAxis::COUNT)) - 1;
  desc.vendor_id = layout.identity.vendor;
  desc.product_id = layout.identity.product;
  desc.name = layout.identity.name;
  return attach(desc);
}

std::int32_t InputQueue::attachJoystick(std::int32_t buttons, std::int32_t axes,
                                        std::int32_t hats) {
  SDL_VirtualJoystickDesc desc{};
  desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
  desc.type = SDL_JOYSTICK_TYPE_UNKNOWN;
  // Out-of-range counts are cut, not refused: 40 buttons become 32 and -1 becomes 0.
  desc.nbuttons = static_cast<Uint16>(std::clamp(buttons, 0, 32));
  desc.naxes = static_cast<Uint16>(std::clamp(axes, 0, 32));
  desc.nhats = static_cast<Uint16>(std::clamp(hats, 0, 4));
  desc.name = "Plain Joystick";
  return attach(desc);
}

bool InputQueue::detachController(std::int32_t handle) {
  SDL_Joystick* joystick = virtualController(handle);
  if (!joystick) return false;
  // Erased first, so the closed pointer can't be looked up again and the loop in
  // releaseControllers moves on even when detaching fails.
  virtualControllers().erase(handle);
  SDL_JoystickClose(joystick);
  const int index = deviceIndexOf(handle);
  return index >= 0 && SDL_JoystickDetachVirtual(index) == 0;
}

bool InputQueue::setControllerButton(std::int32_t handle, std::int32_t button, bool down) {
  SDL_Joystick* joystick = virtualController(handle);
  return joystick && SDL_JoystickSetVirtualButton(joystick, button, down ? 1 : 0) == 0;
}

bool InputQueue::setControllerAxis(std::int32_t handle, std::int32_t axis, double value) {
  SDL_Joystick* joystick = virtualController(handle);
  return joystick && SDL_JoystickSetVirtualAxis(joystick, axis, axisValue(value)) == 0;
}

bool InputQueue::setControllerHat(std::int32_t handle, std::int32_t hat, std::int32_t x,
                                  std::int32_t y) {
  SDL_Joystick* joystick = virtualController(handle);
  // Only the signs count, and a diagonal sets two bits: x = -1, y = -1 gives LEFT | UP.
  Uint8 value = SDL_HAT_CENTERED;
  if (x < 0) value |= SDL_HAT_LEFT;
  if (x > 0) value |= SDL_HAT_RIGHT;
  if (y < 0) value |= SDL_HAT_UP;
  if (y > 0) value |= SDL_HAT_DOWN;
  return joystick && SDL_JoystickSetVirtualHat(joystick, hat, value) == 0;
}

void InputQueue::releaseControllers() {
  while (!virtualControllers().empty()) detachController(virtualControllers().begin()->first);
}

}  // namespace platform
