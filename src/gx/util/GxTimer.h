#pragma once

#include <cstdint>

#include "gx/interfaces/IGxDestroyable.h"
#include "runtime/Delegate.h"
#include "runtime/Object.h"
#include "runtime/Ref.h"

namespace gx::plugin {
class TimerManager;
}

namespace gx::util {

// A countdown that calls its callback after `time` seconds of game time, once
// per loop. Started timers are kept by the timer manager, which advances them.
class GxTimer : public Object, public interfaces::IGxDestroyable {
  GX_CLASS(GxTimer, Object)
 public:
  using Callback = Delegate<void(GxTimer*)>;

  // Only constructed: not listed until started.
  void construct() {}
  // Starts at once (a time of 0 included).
  void construct(double time, Callback complete = nullptr, std::int32_t loops = 1);

  // Time and loop count are taken as absolute values; loops 0 runs forever.
  GxTimer* start(double time = 1, Callback complete = nullptr, std::int32_t loops = 1);
  // A negative time keeps the current one.
  GxTimer* reset(double newTime = -1);
  void cancel();
  void update();
  // Only forgets the callback: a running timer stays listed and keeps
  // counting silently.
  void destroy() override;

  double get_timeLeft() const { return time - _timeCounter; }
  double get_elapsedTime() const { return _timeCounter; }
  std::int32_t get_loopsLeft() const { return loops - _loopsCounter; }
  std::int32_t get_elapsedLoops() const { return _loopsCounter; }
  double get_progress() const { return time > 0 ? _timeCounter / time : 0; }

  static void registerClass();

  // The engine's one timer manager; null until the plugin list exists.
  static Ref<plugin::TimerManager> manager;

  double time = 0;
  std::int32_t loops = 0;
  bool active = true;
  bool finished = false;
  Callback complete;
  double _timeCounter = 0;
  std::int32_t _loopsCounter = 0;
  bool _inManager = false;
};

}  // namespace gx::util
