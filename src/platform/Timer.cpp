/*
 * Keeps started timers in one shared list, whose references hold them alive until stop, and runs
 * the due ones when pollAll is called.
 */
#include "platform/Timer.h"

#include <algorithm>
#include <vector>

#include "platform/Lib.h"
#include "runtime/Ref.h"

namespace platform {

namespace {
std::vector<gx::Ref<Timer>>& started() {
  static std::vector<gx::Ref<Timer>> timers;
  return timers;
}
}  // namespace

void Timer::construct(std::int32_t ms) {
  interval = std::max<std::int32_t>(1, ms);
  next_ = Lib::getTimer() + interval;
  running_ = true;
  started().push_back(gx::Ref<Timer>(this));
}

void Timer::stop() {
  if (!running_) return;
  running_ = false;
  auto& list = started();
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

void Timer::pollAll() {
  // A run may stop or start timers: walk a copy.
  std::vector<gx::Ref<Timer>> timers = started();
  const std::int32_t now = Lib::getTimer();
  for (const gx::Ref<Timer>& t : timers) {
    // An earlier run in this pass may have stopped the timer.
    if (!t->running_ || now < t->next_) continue;
    // Counted from now, so a late poll gives one run, not several to catch up.
    t->next_ = now + t->interval;
    if (t->run) t->run();
  }
}

void Timer::stopAll() {
  std::vector<gx::Ref<Timer>> timers = started();
  for (const gx::Ref<Timer>& t : timers) t->stop();
}

}  // namespace platform
