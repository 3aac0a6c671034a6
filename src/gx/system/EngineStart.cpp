/*
 * Brings the GxG globals and the registered modules' state to their starting values, ties them to
 * a game, and puts part of them back on a game reset. Modules add their steps first; initStatics
 * then runs the start steps and makes the front ends, save and scale mode; bind adds the input
 * devices to GxG::inputs. bind and resetGame use objects that initStatics makes without testing
 * for null, so it has to run before either.
 */
#include "gx/system/EngineStart.h"

#include <cstdlib>
#include <utility>
#include <vector>

#include "gx/GxCamera.h"
#include "gx/GxG.h"
#include "gx/GxGFrontEnds.h"
#include "gx/GxGGame.h"
#include "gx/GxGInput.h"
#include "gx/GxGTime.h"
#include "gx/GxGWorld.h"
#include "gx/GxGame.h"
#include "gx/input/GxSwipe.h"
#include "gx/input/gamepad/GxGamepadManager.h"
#include "gx/input/keyboard/GxKeyboard.h"
#include "gx/input/mouse/GxMouse.h"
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
#include "gx/system/scaleModes/RatioScaleMode.h"
#include "gx/util/GxRect.h"
#include "gx/util/GxSave.h"
#include "gx/util/loaders/CachedGraphics.h"
#include "platform/Stage.h"
#include "runtime/Make.h"

namespace gx::system {

namespace {
// Either step may be null; the loops that run them test before calling.
struct ModuleReset {
  EngineStart::Step toStart;
  EngineStart::Step onGameReset;
};

std::vector<ModuleReset>& moduleResets() {
  // A function-local static is built on first use, so registering works however early it happens.
  static std::vector<ModuleReset> resets;
  return resets;
}

void makeFrontEnds() {
  using namespace frontEnds;
  GxG::inputs = make<InputFrontEnd>();
  GxG::console = make<ConsoleFrontEnd>();
  GxG::log = make<LogFrontEnd>();
  GxG::bitmapLog = make<BitmapLogFrontEnd>();
  GxG::watch = make<WatchFrontEnd>();
  GxG::debugger = make<DebuggerFrontEnd>();
  GxG::vcr = make<VCRFrontEnd>();
  GxG::bitmap = make<BitmapFrontEnd>();
  GxG::cameras = make<CameraFrontEnd>();
  GxG::plugins = make<PluginFrontEnd>();
  GxG::sound = make<SoundFrontEnd>();
  GxG::signals = make<SignalFrontEnd>();
}

// The settings a game reset puts back too.
void resetSettings() {
  GxG::timeScale = 1.0;
  GxG::elapsed = 0;
  GxG::maxElapsed = 0.1;
  GxG::autoPause = true;
  GxG::fixedTimestep = true;
  GxG::worldDivisions = 6;
}
}  // namespace

void EngineStart::addModuleReset(Step toStart, Step onGameReset) {
  moduleResets().push_back({toStart, onGameReset});
}

void EngineStart::initStatics() {
  // Module steps run before the front ends are made anew, so a step must not count on the new
  // ones.
  for (const ModuleReset& reset : moduleResets())
    if (reset.toStart) reset.toStart();
  resetSettings();
  GxG::camera = nullptr;
  GxG::VERSION = make<GxVersion>(3, 3, 11);
  GxG::game = nullptr;
  GxG::drawFramerate = 0;
  GxG::width = 0;
  GxG::height = 0;
  GxG::fullscreen = false;
  // An existing rectangle is emptied in place, so whoever holds a reference to it keeps seeing the
  // current bounds.
  if (GxG::worldBounds)
    GxG::worldBounds->set(0, 0, 0, 0);
  else
    GxG::worldBounds = util::GxRect::get(0, 0, 0, 0);
  GxG::save = make<util::GxSave>();
  // The input devices stay null until bind makes them and adds them to the new GxG::inputs.
  GxG::mouse = nullptr;
  GxG::keys = nullptr;
  GxG::gamepads = nullptr;
  GxG::swipes.clear();
  makeFrontEnds();
  GxG::_scaleMode = make<scaleModes::RatioScaleMode>();
}

void EngineStart::bind(GxGame* game, std::int32_t width, std::int32_t height, double zoom) {
  GxG::game = game;
  // A negative size is taken by its magnitude: -640 gives 640.
  GxG::width = std::abs(width);
  GxG::height = std::abs(height);
  GxCamera::defaultZoom = zoom;
  // Without a stage the scale mode is not measured here.
  if (platform::Stage* s = GxG::get_stage())
    GxG::_scaleMode->onMeasure(s->stageWidth(), s->stageHeight());
  GxG::keys = GxG::inputs->add(make<input::keyboard::GxKeyboard>());
  GxG::set_mouse(GxG::inputs->add(make<input::mouse::GxMouse>(game->_inputContainer.get())));
  GxG::gamepads = GxG::inputs->add(make<input::gamepad::GxGamepadManager>());
  GxG::save->bind("gx");
  GxG::sound->loadSavedPrefs();
}

void EngineStart::resetGame() {
  for (const ModuleReset& reset : moduleResets())
    if (reset.onGameReset) reset.onGameReset();
  GxG::bitmap->clearCache();
  GxG::inputs->reset();
  GxG::sound->destroy(true);
  resetSettings();
  // The bounds reach 10 units past the game on each side: a 640 x 480 game gets x and y of -10 and
  // a size of 660 x 500.
  GxG::worldBounds->set(-10, -10, GxG::width + 20, GxG::height + 20);
}

}  // namespace gx::system
