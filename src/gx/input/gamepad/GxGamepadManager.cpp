/*
 * Turns joystick events into button, axis, ball and hat state on one gamepad per device, and
 * answers questions across all of them. Apart from removal, the event handlers get their gamepad
 * from createByID, so a device's first event also makes its gamepad. Button events, stick
 * emulation and hat changes all end in pressRaw. Two lists share the gamepads: _gamepads is
 * indexed by device id, while _activeGamepads gives the slots that getByID reads. construct starts
 * the listening, and after destroy createByID gives null, which turns later events into no-ops.
 */
#include "gx/input/gamepad/GxGamepadManager.h"

#include <algorithm>
#include <cmath>

#include "gx/input/gamepad/GxGamepad.h"
#include "gx/util/GxDestroyUtil.h"
#include "platform/JoystickEvent.h"
#include "platform/Stage.h"
#include "runtime/ClassBuilder.h"

namespace gx::input::gamepad {

namespace {
using Listener = platform::EventDispatcher::Listener;
using platform::JoystickEvent;
using I = GxGamepadInputID;

// Gives null for a null event or one of another type, so handlers must test the result before
// reading it.
const JoystickEvent* joystickEvent(platform::Event* event) {
  return dynamic_cast<const JoystickEvent*>(event);
}

// Callers rule out negative numbers first; here -1 would become a huge index.
std::size_t slot(std::int32_t index) {
  return static_cast<std::size_t>(index);
}
}  // namespace

// construct and destroy both walk this one table, so a type added here is both listened to and
// given up again.
template <class F>
void GxGamepadManager::eachStageListener(F f) {
  using M = GxGamepadManager;
  f(JoystickEvent::AXIS_MOVE, Listener::bind(this, &M::handleAxisMove));
  f(JoystickEvent::BALL_MOVE, Listener::bind(this, &M::handleBallMove));
  f(JoystickEvent::BUTTON_DOWN, Listener::bind(this, &M::handleButtonDownEvent));
  f(JoystickEvent::BUTTON_UP, Listener::bind(this, &M::handleButtonUpEvent));
  f(JoystickEvent::HAT_MOVE, Listener::bind(this, &M::handleHatMove));
  f(JoystickEvent::DEVICE_REMOVED, Listener::bind(this, &M::handleDeviceRemoved));
  f(JoystickEvent::DEVICE_ADDED, Listener::bind(this, &M::handleDeviceAdded));
}

// Visits gamepads by ascending device id and skips the empty slots. The callback must not create
// or remove gamepads, since resizing the vector would break the loop over it.
template <class F>
void GxGamepadManager::eachGamepad(F f) const {
  for (const auto& gamepad : _gamepads)
    if (gamepad) f(*gamepad);
}

void GxGamepadManager::construct() {
  _gamepads.clear();
  _activeGamepads.clear();
  _stage = platform::Stage::current();
  // With no live stage nothing is listened to, and gamepads come only from direct calls.
  if (_stage)
    eachStageListener(
        [this](const char* type, const Listener& l) { _stage->addEventListener(type, l); });
}

GxGamepadManager::GxGamepadManager() = default;

GxGamepadManager::~GxGamepadManager() {
  // Gamepads that game code still holds must not reach a freed manager.
  for (auto* list : {&_gamepads, &_activeGamepads})
    for (const auto& gamepad : *list)
      if (gamepad && gamepad->manager == this) gamepad->manager = nullptr;
}

// Null stands both for an id outside the list and for an empty slot within it.
GxGamepad* GxGamepadManager::gamepadAt(std::int32_t deviceID) const {
  if (deviceID < 0 || slot(deviceID) >= _gamepads.size()) return nullptr;
  return _gamepads[slot(deviceID)].get();
}

// Finds or makes the gamepad. The model counts only when one is made; for a device that already
// has a gamepad it is ignored. The returned pointer is borrowed, as the lists hold the references.
GxGamepad* GxGamepadManager::createByID(std::int32_t deviceID,
                                        std::optional<GxGamepadModel> model) {
  // The upper limit also bounds the resize below, so _gamepads holds at most 256 slots.
  if (_destroyed || deviceID < 0 || deviceID > MAX_DEVICE_ID) return nullptr;
  Ref<GxGamepad> gamepad(gamepadAt(deviceID));
  if (!gamepad) {
    gamepad = make<GxGamepad>(deviceID, this, model);
    // Device 3 on an empty list gives four slots, with 0 to 2 left empty.
    if (_gamepads.size() <= slot(deviceID)) _gamepads.resize(slot(deviceID) + 1);
    _gamepads[slot(deviceID)] = gamepad;
    // Reusing the first empty slot keeps the other gamepads' indexes unchanged. With devices 0, 1
    // and 2 in slots 0 to 2, removing device 1 and then adding device 5 makes getByID(1) return
    // device 5.
    auto empty = std::find(_activeGamepads.begin(), _activeGamepads.end(), nullptr);
    if (empty != _activeGamepads.end())
      *empty = gamepad;
    else
      _activeGamepads.push_back(gamepad);
  }
  lastActive = gamepad;
  if (!firstActive) firstActive = gamepad;
  return gamepad.get();
}

void GxGamepadManager::removeByID(std::int32_t deviceID) {
  // This reference keeps the gamepad alive while the lists let go of it, so the comparisons below
  // still have a live object.
  const Ref<GxGamepad> gamepad(gamepadAt(deviceID));
  if (!gamepad) return;
  util::GxDestroyUtil::destroy(gamepad);
  // The slots are emptied, not erased, because erasing would shift the later gamepads to other
  // device ids and active indexes.
  _gamepads[slot(deviceID)] = nullptr;
  auto active = std::find(_activeGamepads.begin(), _activeGamepads.end(), gamepad);
  if (active != _activeGamepads.end()) *active = nullptr;
  if (lastActive == gamepad) lastActive = nullptr;
  // With firstActive empty, the next gamepad to pass through createByID takes its place.
  if (firstActive == gamepad) firstActive = nullptr;
}

// The index is a slot of the active list, not a device id; the two can differ once devices come
// and go.
GxGamepad* GxGamepadManager::getByID(std::int32_t index) const {
  if (index < 0 || slot(index) >= _activeGamepads.size()) return nullptr;
  return _activeGamepads[slot(index)].get();
}

GxGamepadModel GxGamepadManager::getModelFromJoystick(double value) const {
  // Adding 0.5 before floor rounds halves up: 1.6 becomes 2, PS4, and 2.5 becomes 3, OUYA. A value
  // of 1 matches no family and gives UNKNOWN, as does NaN, which equals nothing.
  const double rounded = std::floor(value + 0.5);
  if (rounded == 0) return GxGamepadModel::XINPUT;
  if (rounded == 2) return GxGamepadModel::PS4;
  if (rounded == 3) return GxGamepadModel::OUYA;
  if (rounded == 4) return GxGamepadModel::MAYFLASH_WII_REMOTE;
  if (rounded == 5) return GxGamepadModel::WII_REMOTE;
  return GxGamepadModel::UNKNOWN;
}

// Counts the gamepads that exist, whether or not they have input at the moment.
std::int32_t GxGamepadManager::get_numActiveGamepads() const {
  std::int32_t count = 0;
  eachGamepad([&](const GxGamepad&) { ++count; });
  return count;
}

bool GxGamepadManager::anyButton(std::int32_t state) const {
  bool any = false;
  // Once any is true the || skips the check for the remaining gamepads, though the loop still
  // visits them.
  eachGamepad([&](const GxGamepad& g) { any = any || g.anyButton(state); });
  return any;
}

bool GxGamepadManager::anyHasState(std::int32_t id, std::int32_t state) const {
  bool any = false;
  eachGamepad([&](const GxGamepad& g) { any = any || g.checkStatus(id, state); });
  return any;
}

bool GxGamepadManager::anyPressed(std::int32_t id) const {
  return anyHasState(id, InputState::PRESSED);
}
bool GxGamepadManager::anyJustPressed(std::int32_t id) const {
  return anyHasState(id, InputState::JUST_PRESSED);
}
bool GxGamepadManager::anyJustReleased(std::int32_t id) const {
  return anyHasState(id, InputState::JUST_RELEASED);
}

bool GxGamepadManager::anyInput() const {
  return getFirstActiveGamepad() != nullptr;
}

double GxGamepadManager::anyMovedXAxis(const GxGamepadAnalogStick* stick) const {
  double value = 0;
  eachGamepad([&](const GxGamepad& g) {
    // Zero means that nothing was found yet, so the lowest device id with movement wins, not the
    // largest value: 0, 0.3 and 0.9 give 0.3.
    if (value == 0) value = g.getAnalogXAxisValue(stick);
  });
  return value;
}

double GxGamepadManager::anyMovedYAxis(const GxGamepadAnalogStick* stick) const {
  double value = 0;
  eachGamepad([&](const GxGamepad& g) {
    if (value == 0) value = g.getAnalogYAxisValue(stick);
  });
  return value;
}

// The list is taken by value, so a caller's own list stays as it was and only the returned one has
// the ids added.
std::vector<std::int32_t> GxGamepadManager::getActiveGamepadIDs(
    std::vector<std::int32_t> list) const {
  eachGamepad([&](const GxGamepad& g) {
    if (g.anyInput()) list.push_back(g.id);
  });
  return list;
}

std::vector<Ref<GxGamepad>> GxGamepadManager::getActiveGamepads() const {
  return getActiveGamepads({});
}

std::vector<Ref<GxGamepad>> GxGamepadManager::getActiveGamepads(
    std::vector<Ref<GxGamepad>> list) const {
  eachGamepad([&](GxGamepad& g) {
    if (g.anyInput()) list.emplace_back(&g);
  });
  return list;
}

GxGamepad* GxGamepadManager::getFirstActiveGamepad() const {
  // A plain loop, because eachGamepad cannot stop at the first match.
  for (const auto& gamepad : _gamepads)
    if (gamepad && gamepad->anyInput()) return gamepad.get();
  return nullptr;
}

std::int32_t GxGamepadManager::getFirstActiveGamepadID() const {
  const GxGamepad* gamepad = getFirstActiveGamepad();
  return gamepad ? gamepad->id : -1;
}

void GxGamepadManager::pressRaw(GxGamepad* gamepad, std::int32_t rawID, bool down) {
  const Ref<GxGamepadButton> button = gamepad->getButton(rawID);
  // A raw id for which the gamepad gives no button is dropped, so callers need not check ids
  // first.
  if (!button) return;
  if (down)
    button->press();
  else
    button->release();
}

// Acts only when a value crosses the threshold, not while it stays beyond it. At threshold 0.5, x
// going from 0.2 to 0.7 presses rawRight, 0.7 to 0.9 does nothing, and 0.9 to 0.5 releases it,
// since exactly 0.5 counts as inside.
void GxGamepadManager::emulateStickButtons(GxGamepad* gamepad, const GxGamepadAnalogStick& stick,
                                           std::int32_t axisIndex, double newValue,
                                           double oldValue) {
  const double t = stick.digitalThreshold;
  // The axis must belong to the stick: whatever is not its x axis is handled as y.
  const bool isX = axisIndex == stick.x;
  const std::int32_t negative = isX ? stick.rawLeft : stick.rawUp;
  const std::int32_t positive = isX ? stick.rawRight : stick.rawDown;
  if (newValue < -t && oldValue >= -t)
    pressRaw(gamepad, negative, true);
  else if (newValue >= -t && oldValue < -t)
    pressRaw(gamepad, negative, false);
  // Tested apart from the negative side because one event can cross both thresholds: from -0.8 to
  // 0.8 releases rawLeft above, then presses rawRight here.
  if (newValue > t && oldValue <= t)
    pressRaw(gamepad, positive, true);
  else if (newValue <= t && oldValue > t)
    pressRaw(gamepad, positive, false);
}

void GxGamepadManager::handleAxisMove(platform::Event* event) {
  const JoystickEvent* e = joystickEvent(event);
  GxGamepad* gamepad = e ? createByID(e->device) : nullptr;
  if (!gamepad) return;
  std::vector<double> values = e->axis;
  // This is a reference to the stored values, so they must not be replaced until the loop has
  // compared old with new.
  const std::vector<double>& old = gamepad->axis;
  for (std::size_t i = 0; i < values.size(); ++i) {
    const auto axisIndex = static_cast<std::int32_t>(i);
    // Stick axes are picked out first and keep their -1 to 1 range, which the thresholds and the
    // next event's comparison rely on.
    if (const GxGamepadAnalogStick* stick = gamepad->getAnalogStickByAxis(axisIndex)) {
      // An axis not seen before counts as having been at 0, so a first value beyond the threshold
      // presses at once.
      if (stick->mode != GxAnalogToDigitalMode::ONLY_ANALOG)
        emulateStickButtons(gamepad, *stick, axisIndex, values[i], i < old.size() ? old[i] : 0);
    } else if (!gamepad->mapping->isAxisForMotion(axisIndex)) {
      // Triggers and other one-sided axes: -1..1 becomes 0..1.
      values[i] = (values[i] + 1) * 0.5;
    }
  }
  gamepad->axis = std::move(values);
  gamepad->axisActive = true;
}

// Each axis is cut by itself, and a magnitude equal to the dead zone passes. With a dead zone of
// 0.15, (0.1, -0.4) becomes (0, -0.4).
void GxGamepadManager::copyToPointWithDeadzone(GxGamepad* gamepad, util::GxPoint* point, double x,
                                               double y) const {
  const double deadZone = gamepad->get_deadZone();
  point->set_x(std::abs(x) < deadZone ? 0 : x);
  point->set_y(std::abs(y) < deadZone ? 0 : y);
}

void GxGamepadManager::handleBallMove(platform::Event* event) {
  const JoystickEvent* e = joystickEvent(event);
  GxGamepad* gamepad = e ? createByID(e->device) : nullptr;
  if (gamepad) copyToPointWithDeadzone(gamepad, gamepad->ball.get(), e->x, e->y);
}

void GxGamepadManager::handleHatMove(platform::Event* event) {
  const JoystickEvent* e = joystickEvent(event);
  GxGamepad* gamepad = e ? createByID(e->device) : nullptr;
  if (!gamepad) return;
  util::GxPoint& hat = *gamepad->hat;
  // The old position must be saved first, because the copy below overwrites the same point.
  const double oldX = hat.x;
  const double oldY = hat.y;
  copyToPointWithDeadzone(gamepad, &hat, e->x, e->y);
  // The new values are read back from the hat, so directions follow the position after the dead
  // zone. Going from (-1, 0) to (1, 0) releases DPAD_LEFT and presses DPAD_RIGHT, while the
  // unchanged y does nothing.
  checkDpadAxisChange(e->device, oldX, hat.x, I::DPAD_LEFT, I::DPAD_RIGHT);
  checkDpadAxisChange(e->device, oldY, hat.y, I::DPAD_UP, I::DPAD_DOWN);
}

void GxGamepadManager::checkDpadAxisChange(std::int32_t deviceID, double oldValue, double newValue,
                                           std::int32_t negativeID, std::int32_t positiveID) {
  // Keeps a held direction from being pressed again when only the other axis moved.
  if (oldValue == newValue) return;
  GxGamepad* gamepad = createByID(deviceID);
  if (!gamepad) return;
  // Buttons are kept by raw id, so the logical directions go through the gamepad's mapping first.
  const std::int32_t negative = gamepad->mapping->getRawID(negativeID);
  const std::int32_t positive = gamepad->mapping->getRawID(positiveID);
  // Only exactly -1 and 1 count as directions. A change from -1 to 0.5 therefore releases the
  // negative button and presses nothing.
  if (oldValue == -1)
    pressRaw(gamepad, negative, false);
  else if (oldValue == 1)
    pressRaw(gamepad, positive, false);
  if (newValue == -1)
    pressRaw(gamepad, negative, true);
  else if (newValue == 1)
    pressRaw(gamepad, positive, true);
}

void GxGamepadManager::handleButtonDownEvent(platform::Event* event) {
  if (const JoystickEvent* e = joystickEvent(event)) handleButtonDown(e->device, e->id);
}

void GxGamepadManager::handleButtonUpEvent(platform::Event* event) {
  if (const JoystickEvent* e = joystickEvent(event)) handleButtonUp(e->device, e->id);
}

// Takes plain numbers, so a press can be fed in without an event; it too makes the gamepad of a
// device not seen before.
void GxGamepadManager::handleButtonDown(std::int32_t deviceID, std::int32_t rawID) {
  if (GxGamepad* gamepad = createByID(deviceID)) pressRaw(gamepad, rawID, true);
}

void GxGamepadManager::handleButtonUp(std::int32_t deviceID, std::int32_t rawID) {
  if (GxGamepad* gamepad = createByID(deviceID)) pressRaw(gamepad, rawID, false);
}

void GxGamepadManager::handleDeviceAdded(platform::Event* event) {
  if (const JoystickEvent* e = joystickEvent(event))
    createByID(e->device, getModelFromJoystick(e->x));
}

void GxGamepadManager::handleDeviceRemoved(platform::Event* event) {
  if (const JoystickEvent* e = joystickEvent(event)) removeByID(e->device);
}

void GxGamepadManager::reset() {
  eachGamepad([](GxGamepad& g) { g.reset(); });
}

void GxGamepadManager::update() {
  eachGamepad([](GxGamepad& g) { g.update(); });
}

void GxGamepadManager::onFocus() {}

void GxGamepadManager::onFocusLost() {
  reset();
}

void GxGamepadManager::destroy() {
  // Listening stops and _destroyed is set before the gamepads go, so that createByID cannot refill
  // the list while it is being emptied. A second call finds no stage and an empty list.
  if (_stage)
    eachStageListener(
        [this](const char* type, const Listener& l) { _stage->removeEventListener(type, l); });
  _stage = nullptr;
  _destroyed = true;
  while (!_gamepads.empty()) {
    // The gamepad leaves the list before it is destroyed, and this reference holds it until then.
    const Ref<GxGamepad> gamepad = std::move(_gamepads.back());
    _gamepads.pop_back();
    util::GxDestroyUtil::destroy(gamepad);
  }
  firstActive = nullptr;
  lastActive = nullptr;
}

void GxGamepadManager::registerClass() {
  using Self = GxGamepadManager;
  ClassBuilder<Self>("gx.input.gamepad.GxGamepadManager")
      .implements<interfaces::IGxInput>()
      .implements<input::IGxInputManager>()
      .constructor<>()
      .field("firstActive", &Self::firstActive)
      .field("lastActive", &Self::lastActive)
      .accessor("numActiveGamepads", &Self::get_numActiveGamepads, nullptr)
      .accessor("pressed", &Self::get_pressed, nullptr)
      .accessor("released", &Self::get_released, nullptr)
      .accessor("justPressed", &Self::get_justPressed, nullptr)
      .accessor("justReleased", &Self::get_justReleased, nullptr)
      .field("_gamepads", &Self::_gamepads)
      .field("_activeGamepads", &Self::_activeGamepads)
      .method(
          "createByID",
          [](Self& self, Args args) -> Dynamic {
            // A missing or null second argument leaves the model empty, the same as omitting it in
            // C++.
            std::optional<GxGamepadModel> model;
            if (args.size() > 1 && !args[1].isNull())
              model = enumFromDynamic<GxGamepadModel>(args[1]);
            return Dynamic(self.createByID(args[0].to<std::int32_t>(), model));
          },
          2, 1)
      .method("removeByID", &Self::removeByID)
      .method("getByID", &Self::getByID)
      .method("getModelFromJoystick", &Self::getModelFromJoystick)
      .method("anyButton", &Self::anyButton, {InputState::PRESSED})
      .method("anyHasState", &Self::anyHasState)
      .method("anyPressed", &Self::anyPressed)
      .method("anyJustPressed", &Self::anyJustPressed)
      .method("anyJustReleased", &Self::anyJustReleased)
      .method("anyInput", &Self::anyInput)
      .method("getFirstActiveGamepad", &Self::getFirstActiveGamepad)
      .method("getFirstActiveGamepadID", &Self::getFirstActiveGamepadID)
      .method("handleButtonDown", &Self::handleButtonDown)
      .method("handleButtonUp", &Self::handleButtonUp)
      .method("reset", &Self::reset)
      .method("update", &Self::update)
      .method("onFocus", &Self::onFocus)
      .method("onFocusLost", &Self::onFocusLost)
      .method("destroy", &Self::destroy);
}

}  // namespace gx::input::gamepad
