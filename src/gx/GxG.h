#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "gx/GxCamera.h"
#include "gx/GxGame.h"
#include "gx/input/GxSwipe.h"
#include "gx/input/gamepad/GxGamepadManager.h"
#include "gx/input/keyboard/GxKeyboard.h"
#include "gx/input/mouse/GxMouse.h"
#include "gx/runtime/Runtime.h"
#include "gx/system/GxQuadTree.h"
#include "gx/system/GxVersion.h"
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
#include "gx/util/GxRect.h"
#include "gx/util/GxSave.h"

namespace platform {
class Stage;
}

namespace gx {

class GxSprite;

// The engine's global access point: static members only. The front ends are
// made by the class initialisation (initStatics), bound to the game object
// by init, and the per-game settings are restored by reset.
class GxG {
 public:
  GxG() = delete;

  // Restores every static to its program-start value with fresh front ends
  // (the plugin front end makes and publishes fresh path, timer and tween
  // managers). Run once at start-up by the engine's registration; a headless
  // runner runs it again to start from a clean engine.
  static void initStatics();

  // Binds the engine to the game object; called once by its constructor.
  static void init(GxGame* game, std::int32_t width, std::int32_t height, double zoom);
  // Restores the per-game settings; run when the game starts and at every
  // game reset.
  static void reset();

  // Requests: carried out by the game object's next step.
  static void switchState(const Ref<GxState>& state);
  // A new instance of the current state's class.
  static void resetState();
  static void resetGame();

  static void resizeGame(std::int32_t width, std::int32_t height);

  // Puts "http://" in front unless the address starts with "http://" or
  // "https://" (in any case), then opens it through the platform's URL opener (never a
  // shell).
  static void openURL(const std::string& url, const std::string& target = "_blank");

  // Offers every pair of existing, colliding objects of the first object or
  // group (the current state when null) against the second (or against
  // itself when null or the same) whose swept areas overlap to the process
  // callback, then, if it accepts, to the notify callback; true when a pair
  // counted. A callback may start another test.
  static bool overlap(GxBasic* objectOrGroup1 = nullptr, GxBasic* objectOrGroup2 = nullptr,
                      const system::GxQuadTree::NotifyCallback& notifyCallback = nullptr,
                      const system::GxQuadTree::ProcessCallback& processCallback = nullptr);
  // overlap with GxObject::separate as the process callback.
  static bool collide(GxBasic* objectOrGroup1 = nullptr, GxBasic* objectOrGroup2 = nullptr,
                      const system::GxQuadTree::NotifyCallback& notifyCallback = nullptr);
  // Whether the two sprites touch where both are at least alphaTolerance
  // opaque (util::GxCollision::pixelPerfectCheck).
  static bool pixelPerfectOverlap(GxSprite* sprite1, GxSprite* sprite2,
                                  std::int32_t alphaTolerance = 255, GxCamera* camera = nullptr);

  // 1000 / the step length in ms, cut: 60 reads back 62.
  static std::int32_t get_updateFramerate();
  // A rate of 0 or one above 1000 would make the step length 0 or infinite;
  // such rates are clamped to 1..1000.
  static std::int32_t set_updateFramerate(std::int32_t rate);
  static std::int32_t set_drawFramerate(std::int32_t rate);
  static bool set_fullscreen(bool value);
  static Ref<input::mouse::GxMouse> set_mouse(const Ref<input::mouse::GxMouse>& newMouse);
  static Ref<system::scaleModes::BaseScaleMode> set_scaleMode(
      const Ref<system::scaleModes::BaseScaleMode>& mode);
  static system::scaleModes::BaseScaleMode* get_scaleMode() { return _scaleMode.get(); }
  static platform::Stage* get_stage();
  static GxState* get_state();

  static inline bool autoPause = true;
  static inline bool fixedTimestep = true;
  // Factor applied to elapsed.
  static inline double timeScale = 1.0;
  // Depth setting of the quad tree used by overlap.
  static inline std::int32_t worldDivisions = 6;
  // The default camera; null before the first camera reset.
  static inline Ref<GxCamera> camera;
  static inline Ref<system::GxVersion> VERSION;
  static inline Ref<GxGame> game;
  static inline std::int32_t drawFramerate = 0;
  // Seconds of game time in the current step.
  static inline double elapsed = 0;
  // Cap (before timeScale) of elapsed with variable steps.
  static inline double maxElapsed = 0.1;
  // Logical game size in pixels.
  static inline std::int32_t width = 0;
  static inline std::int32_t height = 0;
  static inline bool fullscreen = false;
  // The area covered by the quad tree of overlap tests.
  static inline Ref<util::GxRect> worldBounds = util::GxRect::get();
  // The engine's own save slot "gx".
  static inline Ref<util::GxSave> save;
  static inline Ref<input::mouse::GxMouse> mouse;
  // Swipes of the current step; emptied after every update.
  static inline std::vector<Ref<input::GxSwipe>> swipes;
  static inline Ref<input::keyboard::GxKeyboard> keys;
  static inline Ref<input::gamepad::GxGamepadManager> gamepads;
  static inline Ref<system::frontEnds::InputFrontEnd> inputs;
  static inline Ref<system::frontEnds::ConsoleFrontEnd> console;
  static inline Ref<system::frontEnds::LogFrontEnd> log;
  static inline Ref<system::frontEnds::BitmapLogFrontEnd> bitmapLog;
  static inline Ref<system::frontEnds::WatchFrontEnd> watch;
  static inline Ref<system::frontEnds::DebuggerFrontEnd> debugger;
  static inline Ref<system::frontEnds::VCRFrontEnd> vcr;
  static inline Ref<system::frontEnds::BitmapFrontEnd> bitmap;
  static inline Ref<system::frontEnds::CameraFrontEnd> cameras;
  static inline Ref<system::frontEnds::PluginFrontEnd> plugins;
  static inline Ref<system::frontEnds::SoundFrontEnd> sound;
  static inline Ref<system::frontEnds::SignalFrontEnd> signals;
  // The scale mode in force.
  static inline Ref<system::scaleModes::BaseScaleMode> _scaleMode;
};

}  // namespace gx
