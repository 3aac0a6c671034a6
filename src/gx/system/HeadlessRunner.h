#pragma once

#include <cstdint>
#include <string>

#include "gx/GxGame.h"
#include "gx/GxState.h"
#include "platform/ControllerFamily.h"
#include "runtime/Class.h"
#include "runtime/Dynamic.h"
#include "runtime/Ref.h"

namespace platform {
class Stage;
}

namespace gx::system {

// Runs the engine without a display, for tests and benchmarks: a window under
// SDL's dummy video and audio drivers (unless a driver was chosen already), a
// scripted clock that moves only when a frame is stepped, and an engine whose
// class-wide state starts fresh. One runner at a time; the engine's statics
// are restored when it ends.
//
//   HeadlessRunner run({.initialState = MyState::staticClass()});
//   run.frames(60);                 // 60 frames of 16 ms each
//   EXPECT_EQ(run.read("player.x").toFloat(), 42);
class HeadlessRunner {
 public:
  struct Options {
    std::int32_t windowWidth = 640;
    std::int32_t windowHeight = 360;
    std::int32_t gameWidth = 320;
    std::int32_t gameHeight = 180;
    // Null means an empty GxState. The class must be registered.
    const Class* initialState = nullptr;
    double zoom = 1;
    std::int32_t updateFramerate = 60;
    std::int32_t drawFramerate = 60;
    bool skipSplash = true;
    // Applied once the game exists, as a game's start-up does; every game
    // reset turns the fixed step back on.
    bool fixedTimestep = true;
    // The clock's reading when the game is created.
    std::int32_t startTime = 0;
    // Every seed the engine would take from the system (at the start and at
    // each game reset) is this one instead, so a run repeats exactly. 0 or
    // less seeds from the system, as a real game does.
    std::int32_t randomSeed = 1;
  };

  HeadlessRunner();
  explicit HeadlessRunner(const Options& options);
  ~HeadlessRunner();
  HeadlessRunner(const HeadlessRunner&) = delete;
  HeadlessRunner& operator=(const HeadlessRunner&) = delete;

  GxGame& game() const { return *game_; }
  platform::Stage& stage() const;
  // The current state, held: a borrowed pointer would die at the next
  // switch. state<T>() is null when the state is not a T.
  Ref<GxState> state() const;
  template <class T>
  Ref<T> state() const {
    return cast<T>(state());
  }

  // One platform frame: the clock moves by ms, then the window's events,
  // "enterFrame" (the frame loop) and drawing. With the fixed step off the
  // step's elapsed time is ms / 1000 seconds (times the time scale, capped).
  void frame(std::int32_t ms = 16);
  void frames(int count, std::int32_t ms = 16);

  // The window's focus and size changes as the platform reports them; the
  // resize reaches the game at the next frame.
  void loseFocus();
  void gainFocus();
  void resize(std::int32_t width, std::int32_t height);

  // Keyboard and mouse as a real window reports them: each call queues the
  // window system's event, and the next frame's event pump translates and
  // delivers it to the stage before the frame loop runs. Keys are named as
  // the keyboard names them ("A", "ENTER"); an unknown name throws
  // gx::Error. Mouse positions are window pixels; the buttons act at the
  // pointer's last position.
  void pressKey(const std::string& keyName);
  void releaseKey(const std::string& keyName);
  void pressKey(std::int32_t keyCode);
  void releaseKey(std::int32_t keyCode);
  void moveMouse(std::int32_t x, std::int32_t y);
  void pressMouse();
  void releaseMouse();
  // Wheel steps, positive away from the user.
  void scrollMouse(std::int32_t delta);

  // Game controllers as the platform reports real ones (SDL's virtual
  // joysticks): each call changes the device at once and the next frame's
  // event pump delivers the change, so a controller added now is announced
  // ("deviceAdded" with its family) at the next frame, and so on. The handle
  // addController answers names the controller in the calls below; every
  // call throws gx::Error when there is nothing to act on.
  std::int32_t addController(platform::ControllerFamily family);
  // A joystick that has no controller layout: it is reported with its own
  // button, axis and hat numbers.
  std::int32_t addJoystick(std::int32_t buttons, std::int32_t axes, std::int32_t hats = 1);
  void removeController(std::int32_t handle);
  void pressButton(std::int32_t handle, platform::ControllerButton button);
  void releaseButton(std::int32_t handle, platform::ControllerButton button);
  // Sticks -1 to 1 (y positive downwards); triggers 0 (at rest) to 1 (fully
  // pressed).
  void moveAxis(std::int32_t handle, platform::ControllerAxis axis, double value);
  // A plain joystick's own numbers; axis values -1 to 1.
  void pressButton(std::int32_t handle, std::int32_t button);
  void releaseButton(std::int32_t handle, std::int32_t button);
  void moveAxis(std::int32_t handle, std::int32_t axis, double value);
  void moveHat(std::int32_t handle, std::int32_t x, std::int32_t y);
  // The device number the game knows the controller by; -1 until a frame
  // has announced it.
  std::int32_t controllerDevice(std::int32_t handle) const;

  // A value read by a dotted path of field or property names, starting at the
  // current state ("player.x"); an empty path gives the state itself. An
  // unknown name throws gx::Error naming it.
  Dynamic read(const std::string& path) const;

 private:
  static std::int32_t keyCodeOf(const std::string& keyName);
  void key(std::int32_t keyCode, bool down);
  void mouseButton(bool down);
  static void controllerCall(bool done);

  Ref<GxGame> game_;
  // The pointer in window pixels, as last moved.
  std::int32_t pointerX_ = 0;
  std::int32_t pointerY_ = 0;
};

}  // namespace gx::system
