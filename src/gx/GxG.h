#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "runtime/Ref.h"

namespace platform {
class Stage;
}

// GxG is reached from most of the engine and the game: its header only
// names the types it holds, so a change to one front end does not rebuild
// every user. A source includes the header of each front end it uses.
namespace gx {
class GxBasic;
class GxCamera;
class GxGame;
class GxObject;
class GxState;
namespace input {
class GxSwipe;
}
namespace input::gamepad {
class GxGamepadManager;
}
namespace input::keyboard {
class GxKeyboard;
}
namespace input::mouse {
class GxMouse;
}
namespace system {
class GxVersion;
}
namespace system::frontEnds {
class BitmapFrontEnd;
class BitmapLogFrontEnd;
class CameraFrontEnd;
class ConsoleFrontEnd;
class DebuggerFrontEnd;
class InputFrontEnd;
class LogFrontEnd;
class PluginFrontEnd;
class SignalFrontEnd;
class SoundFrontEnd;
class VCRFrontEnd;
class WatchFrontEnd;
}  // namespace system::frontEnds
namespace system::scaleModes {
class BaseScaleMode;
}
namespace util {
class GxRect;
class GxSave;
}  // namespace util
}  // namespace gx

namespace gx {

class GxSprite;

// The engine's global access point: a namespace of the engine's shared
// values and requests. The front ends are made by the engine's
// initialisation (initStatics), bound to the game object by init, and the
// per-game settings are restored by reset.
namespace GxG {

// Restores every static to its program-start value with fresh front ends
// (the plugin front end makes and publishes fresh path, timer and tween
// managers), and every class-wide state of the engine's classes: object
// pools, free lists, default cameras, random seeds and their source,
// tables and scratch values. Run once at start-up by the engine's
// registration; a headless runner runs it again to start from a clean
// engine, so runs in one process do not depend on each other.
void initStatics();

// Binds the engine to the game object; called once by its constructor.
void init(GxGame* game, std::int32_t width, std::int32_t height, double zoom);
// Restores the per-game settings; run when the game starts and at every
// game reset. The pools and free lists start empty again too, so a reset
// game runs as a fresh one does.
void reset();

// Requests: carried out by the game object's next step. A null state, or
// a request without a game object, throws gx::Error at once.
void switchState(const Ref<GxState>& state);
// A new instance of the current state's class.
void resetState();
void resetGame();

void resizeGame(std::int32_t width, std::int32_t height);

// Puts "http://" in front unless the address starts with "http://" or
// "https://" (in any case), then opens it through the platform's URL opener (never a
// shell).
void openURL(const std::string& url, const std::string& target = "_blank");

// Offers every pair of existing, colliding objects of the first object or
// group (the current state when null) against the second (or against
// itself when null or the same) whose swept areas overlap to the process
// callback, then, if it accepts, to the notify callback; true when a pair
// counted. A callback may start another test.
// The callbacks are the quad tree's (GxQuadTree::NotifyCallback and
// ProcessCallback).
using NotifyCallback = std::function<void(GxObject*, GxObject*)>;
using ProcessCallback = std::function<bool(GxObject*, GxObject*)>;
bool overlap(GxBasic* objectOrGroup1 = nullptr, GxBasic* objectOrGroup2 = nullptr,
             const NotifyCallback& notifyCallback = nullptr,
             const ProcessCallback& processCallback = nullptr);
// overlap with GxObject::separate as the process callback.
bool collide(GxBasic* objectOrGroup1 = nullptr, GxBasic* objectOrGroup2 = nullptr,
             const NotifyCallback& notifyCallback = nullptr);
// Whether the two sprites touch where both are at least alphaTolerance
// opaque (util::GxCollision::pixelPerfectCheck).
bool pixelPerfectOverlap(GxSprite* sprite1, GxSprite* sprite2, std::int32_t alphaTolerance = 255,
                         GxCamera* camera = nullptr);

// 1000 / the step length in ms, cut: 60 reads back 62.
std::int32_t get_updateFramerate();
// A rate of 0 or one above 1000 would make the step length 0 or infinite;
// such rates are clamped to 1..1000.
std::int32_t set_updateFramerate(std::int32_t rate);
std::int32_t set_drawFramerate(std::int32_t rate);
bool set_fullscreen(bool value);
Ref<input::mouse::GxMouse> set_mouse(const Ref<input::mouse::GxMouse>& newMouse);
Ref<system::scaleModes::BaseScaleMode> set_scaleMode(
    const Ref<system::scaleModes::BaseScaleMode>& mode);
system::scaleModes::BaseScaleMode* get_scaleMode();
platform::Stage* get_stage();
GxState* get_state();

extern bool autoPause;
extern bool fixedTimestep;
// Factor applied to elapsed.
extern double timeScale;
// Depth setting of the quad tree used by overlap.
extern std::int32_t worldDivisions;
// The default camera; null before the first camera reset.
extern Ref<GxCamera> camera;
extern Ref<system::GxVersion> VERSION;
extern Ref<GxGame> game;
extern std::int32_t drawFramerate;
// Seconds of game time in the current step.
extern double elapsed;
// Cap (before timeScale) of elapsed with variable steps.
extern double maxElapsed;
// Logical game size in pixels.
extern std::int32_t width;
extern std::int32_t height;
extern bool fullscreen;
// The area covered by the quad tree of overlap tests.
extern Ref<util::GxRect> worldBounds;
// The engine's own save slot "gx".
extern Ref<util::GxSave> save;
extern Ref<input::mouse::GxMouse> mouse;
// Swipes of the current step; emptied after every update.
extern std::vector<Ref<input::GxSwipe>> swipes;
extern Ref<input::keyboard::GxKeyboard> keys;
extern Ref<input::gamepad::GxGamepadManager> gamepads;
extern Ref<system::frontEnds::InputFrontEnd> inputs;
extern Ref<system::frontEnds::ConsoleFrontEnd> console;
extern Ref<system::frontEnds::LogFrontEnd> log;
extern Ref<system::frontEnds::BitmapLogFrontEnd> bitmapLog;
extern Ref<system::frontEnds::WatchFrontEnd> watch;
extern Ref<system::frontEnds::DebuggerFrontEnd> debugger;
extern Ref<system::frontEnds::VCRFrontEnd> vcr;
extern Ref<system::frontEnds::BitmapFrontEnd> bitmap;
extern Ref<system::frontEnds::CameraFrontEnd> cameras;
extern Ref<system::frontEnds::PluginFrontEnd> plugins;
extern Ref<system::frontEnds::SoundFrontEnd> sound;
extern Ref<system::frontEnds::SignalFrontEnd> signals;
// The scale mode in force.
extern Ref<system::scaleModes::BaseScaleMode> _scaleMode;
}  // namespace GxG

}  // namespace gx
