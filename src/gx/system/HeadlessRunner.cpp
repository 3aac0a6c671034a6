/*
 * Drives a whole game without a window, one frame at a time, under a clock moved by hand. The
 * constructor brings up the platform and then the game, and the destructor takes them down in
 * reverse and leaves fresh engine statics for the next runner. Input calls put events into the
 * platform's queue, focus and size changes go straight to the stage, and frame moves time on and
 * runs one step. read looks up values in the current state by a dotted path.
 */
#include "gx/system/HeadlessRunner.h"

#include <cstdlib>

#include "gx/GxG.h"
#include "gx/GxGFrontEnds.h"
#include "gx/GxGInput.h"
#include "gx/GxGTime.h"
#include "gx/input/keyboard/GxKeyboard.h"
#include "gx/system/StateRequests.h"
#include "gx/util/GxRandom.h"
#include "platform/Event.h"
#include "platform/InputQueue.h"
#include "platform/Joystick.h"
#include "platform/Lib.h"
#include "platform/Sprite.h"
#include "platform/Stage.h"
#include "runtime/Log.h"
#include "runtime/Num.h"

namespace gx::system {

namespace {
// Sets the variable only if the environment does not have it yet, so a driver chosen by the user
// wins. On the other platforms the final 0 of setenv, no overwriting, does the same.
void preferDriver(const char* name, const char* value) {
#ifdef _WIN32
  if (!std::getenv(name)) _putenv_s(name, value);
#else
  setenv(name, value, 0);
#endif
}

// The engine's class-wide state as at program start. The trace hook goes
// back first: the new log front end keeps the hook in force as the one to
// restore.
void freshEngine() {
  Log::hook = &Log::standardTrace;
  GxG::initStatics();
}
}  // namespace

HeadlessRunner::HeadlessRunner() : HeadlessRunner(Options()) {}

HeadlessRunner::HeadlessRunner(const Options& o) {
  // The drivers are chosen before Lib::init, since SDL reads these variables when its subsystems
  // start.
  preferDriver("SDL_VIDEODRIVER", "dummy");
  preferDriver("SDL_AUDIODRIVER", "dummy");
  freshEngine();
  // A seed of 0 or less leaves the random source as it is. The lambda holds its own copy of the
  // number because it outlives the options.
  if (o.randomSeed > 0) {
    const std::int32_t seed = o.randomSeed;
    util::GxRandom::set_seedSource([seed] { return seed; });
  }
  // The manual clock is in place before the platform and the game start, so their first time
  // readings already come from startTime.
  platform::Lib::useManualClock(o.startTime);
  platform::WindowOptions w;
  w.width = o.windowWidth;
  w.height = o.windowHeight;
  w.headless = true;
  platform::Lib::init(w);
  game_ = make<GxGame>(o.gameWidth, o.gameHeight, o.initialState, o.zoom, o.updateFramerate,
                       o.drawFramerate, o.skipSplash, false);
  platform::Lib::current()->addChild(game_);
  GxG::fixedTimestep = o.fixedTimestep;
}

HeadlessRunner::~HeadlessRunner() {
  // States hold their open sub-states and sub-states their parents: destroy
  // breaks those links before the engine lets go of them.
  StateRequests::destroyStates(*game_);
  // The cameras outlive the states, and a finished fade keeps its callback,
  // which may hold what a state held (a hero who entered the exit): they are
  // destroyed too.
  if (GxG::cameras) GxG::cameras->reset();
  platform::Lib::shutdown();
  platform::Lib::useRealClock();
  // The runner lets go of the game before freshEngine renews the statics, so the game's teardown
  // does not run against the new ones.
  game_ = nullptr;
  freshEngine();
}

platform::Stage& HeadlessRunner::stage() const {
  return *platform::Lib::stage();
}

Ref<GxState> HeadlessRunner::state() const {
  return game_->_state;
}

void HeadlessRunner::frame(std::int32_t ms) {
  // Time moves before the step, so the step sees the ms that have passed.
  platform::Lib::advanceClock(ms);
  platform::Lib::step();
}

void HeadlessRunner::frames(int count, std::int32_t ms) {
  for (int i = 0; i < count; ++i) frame(ms);
}

void HeadlessRunner::loseFocus() {
  platform::Event e(platform::Event::FOCUS_OUT);
  stage().dispatchEvent(e);
}

void HeadlessRunner::gainFocus() {
  platform::Event e(platform::Event::FOCUS_IN);
  stage().dispatchEvent(e);
}

void HeadlessRunner::resize(std::int32_t width, std::int32_t height) {
  stage().setWindowSize(width, height);
}

void HeadlessRunner::key(std::int32_t keyCode, bool down) {
  // A code the queue does not accept raises an error here, so a mistyped key cannot pass as input
  // without effect.
  if (!platform::InputQueue::pushKey(keyCode, down))
    throw Error("No key has the code " + formatInt(keyCode));
}

std::int32_t HeadlessRunner::keyCodeOf(const std::string& keyName) {
  // Code 0 stands for no such key; a missing keyboard gives the same result and the same error.
  const std::int32_t code = GxG::keys ? GxG::keys->getKeyCode(keyName) : 0;
  if (code == 0) throw Error("Unknown key name '" + keyName + "'");
  return code;
}

void HeadlessRunner::pressKey(const std::string& keyName) {
  key(keyCodeOf(keyName), true);
}

void HeadlessRunner::releaseKey(const std::string& keyName) {
  key(keyCodeOf(keyName), false);
}

void HeadlessRunner::pressKey(std::int32_t keyCode) {
  key(keyCode, true);
}

void HeadlessRunner::releaseKey(std::int32_t keyCode) {
  key(keyCode, false);
}

void HeadlessRunner::moveMouse(std::int32_t x, std::int32_t y) {
  // The place is remembered because mouseButton sends it with each press and release. A click
  // therefore lands where moveMouse last pointed.
  pointerX_ = x;
  pointerY_ = y;
  platform::InputQueue::pushMouseMove(x, y);
}

void HeadlessRunner::mouseButton(bool down) {
  platform::InputQueue::pushMouseButton(pointerX_, pointerY_, down);
}

void HeadlessRunner::pressMouse() {
  mouseButton(true);
}

void HeadlessRunner::releaseMouse() {
  mouseButton(false);
}

void HeadlessRunner::scrollMouse(std::int32_t delta) {
  platform::InputQueue::pushMouseWheel(delta);
}

// Turns a refused controller call into an error. The attach methods pass handle >= 0, as a
// negative handle means that nothing was attached.
void HeadlessRunner::controllerCall(bool done) {
  if (!done) throw Error("No virtual controller to act on");
}

std::int32_t HeadlessRunner::addController(platform::ControllerFamily family) {
  const std::int32_t handle = platform::InputQueue::attachController(family);
  controllerCall(handle >= 0);
  return handle;
}

std::int32_t HeadlessRunner::addJoystick(std::int32_t buttons, std::int32_t axes,
                                         std::int32_t hats) {
  const std::int32_t handle = platform::InputQueue::attachJoystick(buttons, axes, hats);
  controllerCall(handle >= 0);
  return handle;
}

void HeadlessRunner::removeController(std::int32_t handle) {
  controllerCall(platform::InputQueue::detachController(handle));
}

void HeadlessRunner::pressButton(std::int32_t handle, platform::ControllerButton button) {
  // The cast picks the overload taking a plain number; without it the method would call itself.
  pressButton(handle, static_cast<std::int32_t>(button));
}

void HeadlessRunner::releaseButton(std::int32_t handle, platform::ControllerButton button) {
  releaseButton(handle, static_cast<std::int32_t>(button));
}

void HeadlessRunner::moveAxis(std::int32_t handle, platform::ControllerAxis axis, double value) {
  const bool trigger = axis == platform::ControllerAxis::LEFT_TRIGGER ||
                       axis == platform::ControllerAxis::RIGHT_TRIGGER;
  // A trigger's joystick axis runs from -1 at rest to 1.
  moveAxis(handle, static_cast<std::int32_t>(axis), trigger ? value * 2 - 1 : value);
}

void HeadlessRunner::pressButton(std::int32_t handle, std::int32_t button) {
  controllerCall(platform::InputQueue::setControllerButton(handle, button, true));
}

void HeadlessRunner::releaseButton(std::int32_t handle, std::int32_t button) {
  controllerCall(platform::InputQueue::setControllerButton(handle, button, false));
}

void HeadlessRunner::moveAxis(std::int32_t handle, std::int32_t axis, double value) {
  controllerCall(platform::InputQueue::setControllerAxis(handle, axis, value));
}

void HeadlessRunner::moveHat(std::int32_t handle, std::int32_t x, std::int32_t y) {
  // The fixed 0 is the hat index, so a joystick's further hats cannot be moved from here.
  controllerCall(platform::InputQueue::setControllerHat(handle, 0, x, y));
}

std::int32_t HeadlessRunner::controllerDevice(std::int32_t handle) const {
  return platform::Joystick::deviceOf(handle);
}

// Follows the path one name at a time, starting from the current state. For "player.x" it reads
// player from the state and then x from that result; an empty path gives the state itself.
Dynamic HeadlessRunner::read(const std::string& path) const {
  Dynamic value{Ref<Object>(state())};
  std::size_t start = 0;
  while (start < path.size()) {
    std::size_t dot = path.find('.', start);
    if (dot == std::string::npos) dot = path.size();
    value = getProperty(value, path.substr(start, dot - start));
    // After the last name this lies past the end of the path, which ends the loop.
    start = dot + 1;
  }
  return value;
}

}  // namespace gx::system
