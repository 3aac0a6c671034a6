/*
 * Counts frame time and runs a callback each time a set duration has passed, for a number of loops
 * or without end. start resets the counters and enters the timer in the shared manager; update
 * adds GxG::elapsed and takes the timer out again after its last loop. Without a manager the timer
 * still works, but other code must call update.
 */
#include "gx/util/GxTimer.h"

#include <cmath>

#include "gx/GxGTime.h"
#include "gx/plugin/TimerManager.h"
#include "runtime/ClassBuilder.h"

namespace gx::util {

Ref<plugin::TimerManager> GxTimer::manager;

void GxTimer::construct(double time, Callback complete, std::int32_t loops) {
  start(time, std::move(complete), loops);
}

GxTimer* GxTimer::start(double time, Callback complete, std::int32_t loops) {
  // _inManager keeps a restarted timer from being added twice.
  if (manager && !_inManager) {
    manager->add(this);
    _inManager = true;
  }
  active = true;
  finished = false;
  // A negative duration or loop count is taken by its size, so -3 loops run as 3. A count of 0
  // never meets the end test in update and runs endlessly.
  this->time = std::fabs(time);
  // Negating the smallest Int wraps, as two's complement arithmetic does.
  this->loops =
      loops < 0 ? static_cast<std::int32_t>(0u - static_cast<std::uint32_t>(loops)) : loops;
  this->complete = std::move(complete);
  _timeCounter = 0;
  _loopsCounter = 0;
  return this;
}

GxTimer* GxTimer::reset(double newTime) {
  // A negative time, the scripted default, keeps the current one. Callback and loop count are kept
  // as well.
  if (newTime < 0) newTime = time;
  return start(newTime, complete, loops);
}

void GxTimer::cancel() {
  // Also ends the loop in update when a callback cancels its own timer. The callback is not run
  // for a cancel.
  finished = true;
  if (manager && _inManager) {
    manager->remove(this);
    _inManager = false;
  }
}

void GxTimer::update() {
  Ref<GxTimer> keep(this);  // a callback may drop the last other reference
  _timeCounter += GxG::elapsed;
  // One long frame can complete several loops: with a time of 0.5 and 1.2 elapsed it runs twice
  // and carries 0.2 over.
  while (_timeCounter >= time && active && !finished) {
    ++_loopsCounter;
    // Both counters change before the callback, so a restart from inside it begins at zero and
    // stays there.
    _timeCounter -= time;
    if (complete) {
      Callback cb = complete;  // the callback may destroy the timer
      cb(this);
    }
    if (loops > 0 && _loopsCounter >= loops) {
      finished = true;
      if (manager && _inManager) {
        manager->remove(this);
        _inManager = false;
      }
    }
    // Without a time nothing is ever subtracted: an endless timer would loop
    // here for ever, so it completes once per update instead.
    if (time == 0 && loops == 0) break;
  }
}

void GxTimer::destroy() {
  // Releases whatever the callback captured, which may include a reference to this timer.
  complete = nullptr;
}

void GxTimer::registerClass() {
  ClassBuilder<GxTimer>("gx.util.GxTimer")
      .implements<interfaces::IGxDestroyable>()
      .factory([](Args args) -> Ref<Object> {
        if (args.size() > 3) throw ArgumentCountError(3, static_cast<int>(args.size()));
        // A null time also drops the arguments after it.
        if (args.empty() || args[0].isNull()) return make<GxTimer>();
        Callback cb = args.size() > 1 ? args[1].to<Callback>() : Callback();
        std::int32_t loops = args.size() > 2 ? args[2].toInt() : 1;
        return make<GxTimer>(args[0].toFloat(), cb, loops);
      })
      .field("time", &GxTimer::time)
      .field("loops", &GxTimer::loops)
      .field("active", &GxTimer::active)
      .field("finished", &GxTimer::finished)
      .field("complete", &GxTimer::complete)
      .field("_timeCounter", &GxTimer::_timeCounter)
      .field("_loopsCounter", &GxTimer::_loopsCounter)
      .field("_inManager", &GxTimer::_inManager)
      .accessor("timeLeft", &GxTimer::get_timeLeft, nullptr)
      .accessor("elapsedTime", &GxTimer::get_elapsedTime, nullptr)
      .accessor("loopsLeft", &GxTimer::get_loopsLeft, nullptr)
      .accessor("elapsedLoops", &GxTimer::get_elapsedLoops, nullptr)
      .accessor("progress", &GxTimer::get_progress, nullptr)
      .method("start", &GxTimer::start, {1.0, nullptr, 1})
      .method("reset", &GxTimer::reset, {-1.0})
      .method("cancel", &GxTimer::cancel)
      .method("update", &GxTimer::update)
      .method("destroy", &GxTimer::destroy);
}

}  // namespace gx::util
