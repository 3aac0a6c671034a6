#pragma once

#include <cstdint>

#include "gx/GxState.h"
#include "gx/system/ui/GxFocusLostScreen.h"
#include "platform/Event.h"
#include "platform/Sprite.h"
#include "runtime/Class.h"
#include "runtime/Object.h"
#include "runtime/Ref.h"

namespace gx {

// The engine's root display object: added once to the window's display list,
// it runs the whole engine from the platform's events. Each frame event runs
// the frame loop (time measurement, update steps, one draw); focus events
// pause and resume the game; resize events refit it to the window. It owns
// the current state; state switches and game resets are requests carried out
// at the next step.
class GxGame : public platform::Sprite {
  GX_CLASS(GxGame, platform::Sprite)
 public:
  // A null initial state class means GxState. Rates are frames a second.
  void construct(std::int32_t gameWidth = 640, std::int32_t gameHeight = 480,
                 const Class* initialState = nullptr, double zoom = 1,
                 std::int32_t updateFramerate = 60, std::int32_t drawFramerate = 60,
                 bool skipSplash = false, bool startFullscreen = false);

  // Once on the stage: installs the first state before the first frame and
  // starts listening to the stage.
  void create(platform::Event* event);
  void onEnterFrame(platform::Event* event);
  void onFocusLost(platform::Event* event);
  void onFocus(platform::Event* event);
  void onResize(platform::Event* event);

  // One update step, with a pending game reset carried out first.
  void step();
  void resetGame();
  void update();
  void draw();
  void switchState();
  void gameStart();
  void updateInput();
  void resizeGame(std::int32_t width, std::int32_t height);

  static void registerClass();

  // Stage frame rate while focus is lost with auto-pause on.
  std::int32_t focusLostFramerate = 10;
  // Platform clock (ms) read at the start of the latest frame event.
  std::int32_t ticks = 0;
  bool _gameJustStarted = false;
  const Class* _initialState = nullptr;
  Ref<GxState> _state;
  // Platform clock (ms) at the previous frame event.
  std::int32_t _total = 0;
  // Milliseconds of game time not yet consumed by fixed steps.
  std::int32_t _accumulator = 0;
  std::int32_t _elapsedMS = 0;
  // Length of one fixed step in ms; set through GxG::set_updateFramerate.
  std::int32_t _stepMS = 0;
  double _stepSeconds = 0;
  // Cap on _accumulator, never below _stepMS; set through
  // GxG::set_drawFramerate.
  std::int32_t _maxAccumulation = 0;
  bool _lostFocus = false;
  bool _onFocusFiredOnce = false;
  Ref<system::ui::GxFocusLostScreen> _focusLostScreen;
  // Handed to the mouse as its container; scaled to undo the game's scale.
  Ref<platform::Sprite> _inputContainer;
  const Class* _customFocusLostScreen = nullptr;
  bool _skipSplash = false;
  bool _startFullscreen = false;
  // When it differs from _state, the next update switches to it.
  Ref<GxState> _requestedState;
  bool _resetGame = false;

 private:
  Ref<GxState> newState(const Class* cls) const;
  template <class F>
  void eachStageListener(F f);
};

}  // namespace gx
