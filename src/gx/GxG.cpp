/*
 * Holds the storage of the engine's shared values and the functions that act on them, most of
 * which check their input and pass the work on. Start-up and reset go to EngineStart, state
 * changes to StateRequests, and overlap tests to GxQuadTree. The framerate setters write the
 * timing fields of the game object directly, and the scale mode setter calls its resize handler.
 * The object references start out null, apart from worldBounds, so functions that can run before a
 * game exists test game first, while others count on start-up having filled what they use.
 */
#include "gx/GxG.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

#include "gx/GxCamera.h"
#include "gx/GxGFrontEnds.h"
#include "gx/GxGGame.h"
#include "gx/GxGInput.h"
#include "gx/GxGTime.h"
#include "gx/GxGWorld.h"
#include "gx/GxGame.h"
#include "gx/GxObject.h"
#include "gx/GxState.h"
#include "gx/input/GxSwipe.h"
#include "gx/input/gamepad/GxGamepadManager.h"
#include "gx/input/keyboard/GxKeyboard.h"
#include "gx/input/mouse/GxMouse.h"
#include "gx/system/EngineStart.h"
#include "gx/system/GxQuadTree.h"
#include "gx/system/GxVersion.h"
#include "gx/system/StateRequests.h"
#include "gx/system/frontEnds/BitmapFrontEnd.h"
#include "gx/system/frontEnds/BitmapLogFrontEnd.h"
#include "gx/system/frontEnds/CameraFrontEnd.h"
#include "gx/system/frontEnds/ConsoleFrontEnd.h"
#include "gx/system/frontEnds/DebuggerFrontEnd.h"
#include "gx/system/frontEnds/InputFrontEnd.h"
#include "gx/system/frontEnds/LogFrontEnd.h"
#include "gx/system/frontEnds/PluginFrontEnd.h"
#include "gx/system/frontEnds/SignalFrontEnd.h"
#include "gx/system/frontEnds/SoundFrontEnd.h"
#include "gx/system/frontEnds/VCRFrontEnd.h"
#include "gx/system/frontEnds/WatchFrontEnd.h"
#include "gx/system/scaleModes/BaseScaleMode.h"
#include "gx/util/GxCollision.h"
#include "gx/util/GxRect.h"
#include "gx/util/GxSave.h"
#include "platform/Lib.h"
#include "platform/Stage.h"
#include "runtime/Error.h"
#include "runtime/Ref.h"

namespace gx {

bool GxG::autoPause = true;
bool GxG::fixedTimestep = true;
double GxG::timeScale = 1.0;
std::int32_t GxG::worldDivisions = 6;
Ref<GxCamera> GxG::camera;
Ref<system::GxVersion> GxG::VERSION;
Ref<GxGame> GxG::game;
std::int32_t GxG::drawFramerate = 0;
double GxG::elapsed = 0;
double GxG::maxElapsed = 0.1;
std::int32_t GxG::width = 0;
std::int32_t GxG::height = 0;
bool GxG::fullscreen = false;
// Made during static initialisation, unlike the null references around it, because overlap
// dereferences it without a test.
Ref<util::GxRect> GxG::worldBounds = util::GxRect::get();
Ref<util::GxSave> GxG::save;
Ref<input::mouse::GxMouse> GxG::mouse;
std::vector<Ref<input::GxSwipe>> GxG::swipes;
Ref<input::keyboard::GxKeyboard> GxG::keys;
Ref<input::gamepad::GxGamepadManager> GxG::gamepads;
Ref<system::frontEnds::InputFrontEnd> GxG::inputs;
Ref<system::frontEnds::ConsoleFrontEnd> GxG::console;
Ref<system::frontEnds::LogFrontEnd> GxG::log;
Ref<system::frontEnds::BitmapLogFrontEnd> GxG::bitmapLog;
Ref<system::frontEnds::WatchFrontEnd> GxG::watch;
Ref<system::frontEnds::DebuggerFrontEnd> GxG::debugger;
Ref<system::frontEnds::VCRFrontEnd> GxG::vcr;
Ref<system::frontEnds::BitmapFrontEnd> GxG::bitmap;
Ref<system::frontEnds::CameraFrontEnd> GxG::cameras;
Ref<system::frontEnds::PluginFrontEnd> GxG::plugins;
Ref<system::frontEnds::SoundFrontEnd> GxG::sound;
Ref<system::frontEnds::SignalFrontEnd> GxG::signals;
Ref<system::scaleModes::BaseScaleMode> GxG::_scaleMode;

void GxG::initStatics() {
  system::EngineStart::initStatics();
}

void GxG::init(GxGame* g, std::int32_t w, std::int32_t h, double zoom) {
  system::EngineStart::bind(g, w, h, zoom);
}

void GxG::reset() {
  system::EngineStart::resetGame();
}

namespace {
// Requests need the game object; without one they would crash at the next
// step, far from the call.
GxGame& runningGame(const char* request) {
  if (!GxG::game) throw Error(std::string("GxG.") + request + ": no game is running");
  return *GxG::game;
}
}  // namespace

// The state is tested before the game, so a null state is reported as such even when no game is
// running.
void GxG::switchState(const Ref<GxState>& state) {
  if (!state) throw Error("GxG.switchState: the state to switch to is null");
  system::StateRequests::switchTo(runningGame("switchState"), state);
}

void GxG::resetState() {
  system::StateRequests::restartState(runningGame("resetState"));
}

void GxG::resetGame() {
  system::StateRequests::resetGame(runningGame("resetGame"));
}

// Needs a scale mode in force: _scaleMode is null until one is set.
void GxG::resizeGame(std::int32_t w, std::int32_t h) {
  _scaleMode->onMeasure(w, h);
}

bool GxG::overlap(GxBasic* objectOrGroup1, GxBasic* objectOrGroup2,
                  const NotifyCallback& notifyCallback, const ProcessCallback& processCallback) {
  if (!objectOrGroup1) objectOrGroup1 = get_state();
  if (!objectOrGroup1) return false;
  // A null second argument stands for testing the first against itself. This comes after the
  // default is filled in, so overlap(nullptr, state) with the current state also becomes a self
  // test.
  if (objectOrGroup2 == objectOrGroup1) objectOrGroup2 = nullptr;
  // Every pair of a cell is tested, so a crowd gets more divisions than the
  // world's. The game's tests (a few hundred objects at most, or many
  // against one) keep the world's divisions and so the same pairs in the
  // same order.
  // Never so many that the smallest cell's side would round down to nothing
  // (a tree whose cells could always divide again).
  const double reach = std::floor((worldBounds->width + worldBounds->height) / 2);
  const std::int32_t crowd = system::GxQuadTree::divisionsFor(objectOrGroup1, objectOrGroup2);
  // The cap applies to the crowd's figure alone, and worldDivisions stays the lower limit. With
  // bounds of 10 x 6, reach is 8: a crowd figure of 12 is cut to 8, and worldDivisions of 6 leaves
  // 8. The cast happens only when reach is below an int32 value, so large bounds cannot overflow
  // it.
  const std::int32_t divisions =
      std::max(worldDivisions, reach < crowd ? static_cast<std::int32_t>(reach) : crowd);
  return system::GxQuadTree::test(*worldBounds, divisions, objectOrGroup1, objectOrGroup2,
                                  notifyCallback, processCallback);
}

bool GxG::collide(GxBasic* objectOrGroup1, GxBasic* objectOrGroup2,
                  const NotifyCallback& notifyCallback) {
  return overlap(objectOrGroup1, objectOrGroup2, notifyCallback, &GxObject::separate);
}

bool GxG::pixelPerfectOverlap(GxSprite* sprite1, GxSprite* sprite2, std::int32_t alphaTolerance,
                              GxCamera* camera) {
  return util::GxCollision::pixelPerfectCheck(sprite1, sprite2, alphaTolerance, camera);
}

void GxG::openURL(const std::string& url, const std::string& target) {
  // The scheme is matched without regard to case: "HTTPS://x" is already a
  // web address and must not become "http://HTTPS://x".
  std::string head = url.substr(0, 8);
  // Eight characters are enough for the longer prefix, and a shorter address simply gives a
  // shorter head. The unsigned char step is needed because tolower is undefined for negative char
  // values. Only this copy is lowered; url keeps its case.
  for (char& c : head) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  const bool hasScheme = head.rfind("http://", 0) == 0 || head.rfind("https://", 0) == 0;
  platform::Lib::getURL(hasScheme ? url : "http://" + url, target);
}

std::int32_t GxG::get_updateFramerate() {
  // Both divisions cut: a rate of 60 gives a step of 1000 / 60 = 16 ms, and 1000 / 16 = 62. The
  // test on _stepMS also prevents a division by zero.
  return game && game->_stepMS > 0 ? 1000 / game->_stepMS : 0;
}

namespace {
// The sign is dropped before clamping, so -30 counts as 30, 0 becomes 1 and 5000 becomes 1000. The
// work is done in 64 bits because the magnitude of the lowest int32 does not fit in 32.
std::int32_t usableRate(std::int32_t rate) {
  const std::int64_t magnitude = std::llabs(static_cast<std::int64_t>(rate));
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(magnitude, 1, 1000));
}
}  // namespace

// Without a game nothing is stored. The return value is the rate as passed, not the clamped one.
std::int32_t GxG::set_updateFramerate(std::int32_t rate) {
  if (!game) return rate;
  game->_stepMS = 1000 / usableRate(rate);
  // Derived from the cut millisecond step so that both fields agree: 60 gives 16 ms and 0.016 s,
  // not 1/60 s.
  game->_stepSeconds = game->_stepMS / 1000.0;
  // Keeps the limit at one whole step or more; a rate of 5 makes the step 200 ms and lifts a lower
  // limit to 200.
  if (game->_maxAccumulation < game->_stepMS) game->_maxAccumulation = game->_stepMS;
  return rate;
}

std::int32_t GxG::set_drawFramerate(std::int32_t rate) {
  // Stored even without a game, and clamped to at least 1, which keeps the division below valid.
  drawFramerate = usableRate(rate);
  if (!game) return rate;
  if (platform::Stage* s = game->stage()) s->frameRate = drawFramerate;
  // Just under two frames in ms: 60 gives 2000 / 60 - 1 = 32. At 1000 it gives 1, which the next
  // line raises to the step length.
  game->_maxAccumulation = 2000 / drawFramerate - 1;
  if (game->_maxAccumulation < game->_stepMS) game->_maxAccumulation = game->_stepMS;
  return rate;
}

bool GxG::set_fullscreen(bool value) {
  if (platform::Stage* s = get_stage())
    s->set_displayState(value ? platform::StageDisplayState::FULL_SCREEN
                              : platform::StageDisplayState::NORMAL);
  // The flag records the request even when there is no stage to apply it to.
  return fullscreen = value;
}

Ref<input::mouse::GxMouse> GxG::set_mouse(const Ref<input::mouse::GxMouse>& newMouse) {
  if (!newMouse) throw Error("GxG.set_mouse: the mouse is null");
  if (!mouse) return mouse = inputs->add(newMouse);
  // A null result means the swap was not made: the current mouse stays and is what the caller gets
  // back.
  if (Ref<input::mouse::GxMouse> replaced = inputs->replace(mouse, newMouse)) {
    // The old mouse is kept alive here until mouse refers to its replacement, so code reached from
    // destroy does not find the destroyed one in GxG.
    Ref<input::mouse::GxMouse> old = std::move(mouse);
    mouse = replaced;
    old->destroy();
    return newMouse;
  }
  return mouse;
}

Ref<system::scaleModes::BaseScaleMode> GxG::set_scaleMode(
    const Ref<system::scaleModes::BaseScaleMode>& mode) {
  if (!mode) throw Error("GxG.set_scaleMode: the scale mode is null");
  _scaleMode = mode;
  // Runs after the assignment so that the resize handler already finds the new mode in _scaleMode.
  if (game) game->onResize(nullptr);
  return mode;
}

system::scaleModes::BaseScaleMode* GxG::get_scaleMode() {
  // The pointer is borrowed; _scaleMode keeps the ownership, so it should not be held across a
  // change of mode.
  return _scaleMode.get();
}

platform::Stage* GxG::get_stage() {
  return platform::Stage::current();
}

GxState* GxG::get_state() {
  return game ? game->_state.get() : nullptr;
}

}  // namespace gx
