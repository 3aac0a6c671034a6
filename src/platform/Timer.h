#pragma once

#include <cstdint>
#include <functional>

#include "runtime/Object.h"

namespace platform {

// A repeating timer of the platform's clock (Lib::getTimer), independent of
// the game's time: run() is called every `interval` milliseconds from the
// stage's frame, at most once a frame, until stop(). A timer runs while it
// is started, whoever else holds it.
class Timer : public gx::Object {
  GX_CLASS(Timer, gx::Object)
 public:
  // Starts at once; the first run comes `interval` ms from now. An interval
  // below 1 is taken as 1.
  void construct(std::int32_t interval);
  void stop();
  bool running() const { return running_; }

  // Calls run() on every started timer whose time has come (the stage does,
  // once a frame).
  static void pollAll();
  // Stops every timer (the window closing).
  static void stopAll();

  std::function<void()> run;
  std::int32_t interval = 1;

 private:
  std::int32_t next_ = 0;
  bool running_ = false;
};

}  // namespace platform
