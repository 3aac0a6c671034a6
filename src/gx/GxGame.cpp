/*
 * Runs the game from platform events. construct prepares the timing and waits for the stage;
 * create installs the first state and only then listens for frames, so update and draw can rely on
 * _state. A frame that is not paused measures elapsed time, runs its update steps and draws once.
 * State changes go through _requestedState: update sees that it differs from _state and calls
 * switchState. A reset only replaces that request, so it takes the same path.
 */
#include "gx/GxGame.h"

#include "gx/GxG.h"
#include "gx/GxGFrontEnds.h"
#include "gx/GxGInput.h"
#include "gx/GxGTime.h"
#include "gx/effects/GxFlicker.h"
#include "gx/input/GxSwipe.h"
#include "gx/system/GxSplash.h"
#include "gx/system/frontEnds/BitmapFrontEnd.h"
#include "gx/system/frontEnds/CameraFrontEnd.h"
#include "gx/system/frontEnds/InputFrontEnd.h"
#include "gx/system/frontEnds/PluginFrontEnd.h"
#include "gx/system/frontEnds/SignalFrontEnd.h"
#include "gx/system/frontEnds/SoundFrontEnd.h"
#include "gx/system/frontEnds/VCRFrontEnd.h"
#include "gx/system/layer/TileSheetExt.h"
#include "gx/system/scaleModes/BaseScaleMode.h"
#include "gx/text/pxText/PxBitmapFont.h"
#include "gx/util/GxArrayUtil.h"
#include "platform/Lib.h"
#include "platform/Stage.h"
#include "runtime/ClassBuilder.h"

namespace gx {

namespace {
using Listener = platform::EventDispatcher::Listener;

// The game's listener on itself borrows the game: a bound delegate would make
// the game own itself until it reaches the stage.
Listener addedToStage(GxGame* game) {
  return Listener::bindBorrowed(game, &GxGame::create);
}
}  // namespace

// Hands f each focus event with its bound listener, so the caller decides what to do with the
// pairs.
template <class F>
void GxGame::eachStageListener(F f) {
  f(platform::Event::FOCUS_OUT, Listener::bind(this, &GxGame::onFocusLost));
  f(platform::Event::FOCUS_IN, Listener::bind(this, &GxGame::onFocus));
}

void GxGame::construct(std::int32_t gameWidth, std::int32_t gameHeight, const Class* initialState,
                       double zoom, std::int32_t updateFramerate, std::int32_t drawFramerate,
                       bool skipSplash, bool startFullscreen) {
  _resetGame = false;
  _skipSplash = false;
  _startFullscreen = false;
  _customFocusLostScreen = system::ui::GxFocusLostScreen::staticClass();
  _lostFocus = false;
  _onFocusFiredOnce = false;
  _total = 0;
  _gameJustStarted = false;
  ticks = 0;
  focusLostFramerate = 10;
  _startFullscreen = startFullscreen;
  _inputContainer = make<platform::Sprite>();
  GxG::init(this, gameWidth, gameHeight, zoom);
  GxG::set_updateFramerate(updateFramerate);
  GxG::set_drawFramerate(drawFramerate);
  // Has to follow set_updateFramerate, which sets _stepMS. Starting with a full step in hand lets
  // the first elapsed milliseconds pass the strict test in onEnterFrame, so an update runs before
  // the first draw.
  _accumulator = _stepMS;
  _skipSplash = skipSplash;
  _initialState = initialState ? initialState : GxState::staticClass();
  addEventListener(platform::Event::ADDED_TO_STAGE, addedToStage(this));
}

void GxGame::create(platform::Event*) {
  if (!stage()) return;
  removeEventListener(platform::Event::ADDED_TO_STAGE, addedToStage(this));
  _total = platform::Lib::getTimer();
  GxG::set_fullscreen(_startFullscreen);
  platform::Stage* s = stage();
  s->scaleMode = platform::StageScaleMode::NO_SCALE;
  s->align = platform::StageAlign::TOP_LEFT;
  s->frameRate = GxG::drawFramerate;
  addChild(_inputContainer);
  Ref<Object> screen = _customFocusLostScreen ? _customFocusLostScreen->create({}) : Ref<Object>();
  _focusLostScreen = cast<system::ui::GxFocusLostScreen>(screen);
  if (!_focusLostScreen)
    throw Error("The focus-lost screen class must derive from gx.system.ui.GxFocusLostScreen");
  addChild(_focusLostScreen);
  eachStageListener([s](const char* type, const Listener& l) { s->addEventListener(type, l); });
  // resetGame only fills _requestedState. switchState has to follow before the frame listener is
  // added, because update and draw read _state without a null check.
  resetGame();
  switchState();
  s->addEventListener(platform::Event::ENTER_FRAME, Listener::bind(this, &GxGame::onEnterFrame));
  s->addEventListener(platform::Event::RESIZE, Listener::bind(this, &GxGame::onResize));
  resizeGame(s->stageWidth(), s->stageHeight());
}

void GxGame::onEnterFrame(platform::Event*) {
  // Keeps the game alive to the end of the frame even if a handler drops the last other reference
  // to it.
  Ref<GxGame> keep(this);
  ticks = platform::Lib::getTimer();
  _elapsedMS = ticks - _total;
  // Stored before the pause checks, so time spent paused is not added to the first frame after
  // resuming.
  _total = ticks;

  if (_lostFocus && GxG::autoPause) return;
  // While paused, a requested single step lets one frame through and is used up. A pending state
  // switch also lets the frame run.
  if (GxG::vcr->paused) {
    if (GxG::vcr->stepRequested)
      GxG::vcr->stepRequested = false;
    else if (_state == _requestedState)
      return;
  }

  if (GxG::fixedTimestep) {
    _accumulator += _elapsedMS;
    // Limits the catching up after a stall. With a step of 16 and a cap of 32, a 500 ms stall
    // leaves 32: one step runs, and the remaining 16 waits because it is not above 16.
    if (_accumulator > _maxAccumulation) _accumulator = _maxAccumulation;
    while (_accumulator > _stepMS) {
      step();
      _accumulator -= _stepMS;
    }
  } else {
    step();
  }
  draw();
}

void GxGame::step() {
  if (_resetGame) {
    resetGame();
    _resetGame = false;
  }
  update();
}

Ref<GxState> GxGame::newState(const Class* cls) const {
  Ref<GxState> state = cls ? cast<GxState>(cls->create({})) : Ref<GxState>();
  if (!state)
    throw Error("The initial state class must derive from gx.GxState: " +
                (cls ? cls->name() : std::string("null")));
  return state;
}

void GxGame::resetGame() {
  GxG::signals->gameReset->dispatch();
  // The splash receives the initial state through nextState. Setting _skipSplash here sends later
  // resets straight to that state.
  if (!_skipSplash && !system::GxSplash::nextState) {
    system::GxSplash::nextState = _initialState;
    _requestedState = make<system::GxSplash>();
    _skipSplash = true;
  } else {
    _requestedState = newState(_initialState);
    if (!system::GxSplash::nextState) _gameJustStarted = true;
  }
  GxG::reset();
}

void GxGame::update() {
  // A state that is inactive or does not exist stops the whole step, a pending switch included.
  if (!_state->active || !_state->exists) return;
  if (_state != _requestedState) switchState();
  GxG::signals->preUpdate->dispatch();

  if (GxG::fixedTimestep) {
    GxG::elapsed = _stepSeconds * GxG::timeScale;
  } else {
    GxG::elapsed = (_elapsedMS / 1000.0) * GxG::timeScale;
    // The cap is scaled as well, so it limits real time: with maxElapsed 0.1 and timeScale 0.5, a
    // 200 ms frame gives 0.1 and is cut to 0.05.
    const double cap = GxG::maxElapsed * GxG::timeScale;
    if (GxG::elapsed > cap) GxG::elapsed = cap;
  }

  updateInput();
  GxG::sound->update();
  GxG::plugins->update();
  // The local reference keeps this state alive if its own update leads to its replacement.
  Ref<GxState> state = _state;
  state->tryUpdate();
  GxG::cameras->update();
  GxG::signals->postUpdate->dispatch();
  // Emptied last, so the state and the postUpdate handlers still see the swipes of this step, and
  // the next step does not see them again.
  util::GxArrayUtil::clearArray(GxG::swipes);
}

void GxGame::draw() {
  if (!_state->visible || !_state->exists) return;
  GxG::signals->preDraw->dispatch();
  system::layer::TileSheetExt::_DRAWCALLS = 0;
  // Plugins and then the state draw between lock and unlock; render follows once both are done.
  GxG::cameras->lock();
  GxG::plugins->draw();
  Ref<GxState> state = _state;
  state->draw();
  GxG::cameras->render();
  GxG::cameras->unlock();
  GxG::signals->postDraw->dispatch();
}

void GxGame::switchState() {
  // Checked before anything is torn down: a request written by name can be
  // null.
  if (!_requestedState) throw Error("GxGame.switchState: the requested state is null");
  text::pxText::PxBitmapFont::clearStorage();
  GxG::bitmap->clearCache();
  if (GxG::cameras->list->size() <= 1) GxG::cameras->reset();
  GxG::inputs->reset();
  GxG::sound->destroy(false);
  GxG::plugins->onStateSwitch();
  // The timers are gone: flickers bound to the old state's objects end too.
  effects::GxFlicker::releaseAll();
  // Handlers run while _state is still the old state, before it is destroyed.
  GxG::signals->stateSwitched->dispatch();
  if (_state) _state->destroy();
  // Assigned before create, so code run by create finds the new state in _state. The local
  // reference keeps that state alive even if create leads to another switch.
  _state = _requestedState;
  Ref<GxState> state = _state;
  state->create();
  if (_gameJustStarted) gameStart();
}

void GxGame::gameStart() {
  GxG::signals->gameStarted->dispatch();
  _gameJustStarted = false;
}

void GxGame::updateInput() {
  GxG::inputs->update();
}

void GxGame::onFocusLost(platform::Event*) {
  _lostFocus = true;
  GxG::signals->focusLost->dispatch();
  // Without auto-pause the game keeps running, so only the state is told; screen, frame rate,
  // sound and input stay as they are.
  if (!GxG::autoPause) {
    if (_state) _state->onFocusLost();
    return;
  }
  if (_focusLostScreen) _focusLostScreen->visible = true;
  if (platform::Stage* s = stage()) s->frameRate = focusLostFramerate;
  GxG::sound->onFocusLost();
  GxG::inputs->onFocusLost();
}

void GxGame::onFocus(platform::Event*) {
  if (!_onFocusFiredOnce) {
    _onFocusFiredOnce = true;
    return;
  }
  _lostFocus = false;
  GxG::signals->focusGained->dispatch();
  if (!GxG::autoPause) {
    if (_state) _state->onFocus();
    return;
  }
  if (_focusLostScreen) _focusLostScreen->visible = false;
  if (platform::Stage* s = stage()) s->frameRate = GxG::drawFramerate;
  GxG::sound->onFocus();
  GxG::inputs->onFocus();
}

void GxGame::onResize(platform::Event*) {
  platform::Stage* s = GxG::get_stage();
  if (!s) return;
  const std::int32_t width = s->stageWidth();
  const std::int32_t height = s->stageHeight();
  GxG::bitmap->onContext();
  // The state, the plugins and the signal's handlers get the raw stage size, before the scale mode
  // has measured it.
  if (_state) _state->onResize(width, height);
  GxG::plugins->onResize(width, height);
  GxG::signals->gameResized->dispatch(width, height);
  resizeGame(width, height);
}

void GxGame::resizeGame(std::int32_t width, std::int32_t height) {
  GxG::_scaleMode->onMeasure(width, height);
  if (_focusLostScreen) _focusLostScreen->draw();
  // Read after onMeasure, so that the inverse matches the scale now in force: a game scaled by 2
  // gives the container 0.5.
  _inputContainer->scaleX = 1 / scaleX;
  _inputContainer->scaleY = 1 / scaleY;
}

void GxGame::registerClass() {
  // The default arguments repeat those of construct in the header, so the two lists have to change
  // together.
  ClassBuilder<GxGame>("gx.GxGame")
      .extends<platform::Sprite>()
      .constructor<std::int32_t, std::int32_t, const Class*, double, std::int32_t, std::int32_t,
                   bool, bool>({640, 480, nullptr, 1.0, 60, 60, false, false})
      .field("focusLostFramerate", &GxGame::focusLostFramerate)
      .field("ticks", &GxGame::ticks)
      .field("_gameJustStarted", &GxGame::_gameJustStarted)
      .field("_initialState", &GxGame::_initialState)
      .field("_state", &GxGame::_state)
      .field("_total", &GxGame::_total)
      .field("_accumulator", &GxGame::_accumulator)
      .field("_elapsedMS", &GxGame::_elapsedMS)
      .field("_stepMS", &GxGame::_stepMS)
      .field("_stepSeconds", &GxGame::_stepSeconds)
      .field("_maxAccumulation", &GxGame::_maxAccumulation)
      .field("_lostFocus", &GxGame::_lostFocus)
      .field("_onFocusFiredOnce", &GxGame::_onFocusFiredOnce)
      .field("_focusLostScreen", &GxGame::_focusLostScreen)
      .field("_inputContainer", &GxGame::_inputContainer)
      .field("_customFocusLostScreen", &GxGame::_customFocusLostScreen)
      .field("_skipSplash", &GxGame::_skipSplash)
      .field("_startFullscreen", &GxGame::_startFullscreen)
      .field("_requestedState", &GxGame::_requestedState)
      .field("_resetGame", &GxGame::_resetGame)
      .method("step", &GxGame::step)
      .method("resetGame", &GxGame::resetGame)
      .method("update", &GxGame::update)
      .method("draw", &GxGame::draw)
      .method("switchState", &GxGame::switchState)
      .method("gameStart", &GxGame::gameStart)
      .method("updateInput", &GxGame::updateInput)
      .method("resizeGame", &GxGame::resizeGame);
}

}  // namespace gx
