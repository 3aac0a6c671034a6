/*
 * Keeps a list of timers and updates those that are active, unfinished and have a time of zero or
 * more. Others stay listed but are passed over. The list holds references, and clear also resets
 * each timer's _inManager flag.
 */
#include "gx/plugin/TimerManager.h"

#include <algorithm>

#include "gx/util/GxTimer.h"
#include "runtime/ClassBuilder.h"
#include "runtime/Ref.h"

namespace gx::plugin {

void TimerManager::construct() {
  GxPlugin::construct();
  // Timers have nothing to draw.
  set_visible(false);
}

void TimerManager::destroy() {
  clear();
  GxPlugin::destroy();
}

void TimerManager::update() {
  // The length is read anew each step: timers started from callbacks run in
  // this same pass.
  for (size_t i = 0; i < _timers.size();) {
    // Holds the timer through its update, even if a callback removes it from the list.
    Ref<util::GxTimer> timer = _timers[i++];
    if (timer->active && !timer->finished && timer->time >= 0) timer->update();
  }
}

void TimerManager::add(util::GxTimer* timer) {
  _timers.emplace_back(timer);
}

void TimerManager::remove(util::GxTimer* timer) {
  swapRemove(_timers, timer);
}

void TimerManager::clear() {
  std::vector<Ref<util::GxTimer>> dropped;
  // Empties _timers before the flags change and the references are released.
  dropped.swap(_timers);
  for (auto& t : dropped) t->_inManager = false;
}

void TimerManager::registerClass() {
  ClassBuilder<TimerManager>("gx.plugin.TimerManager")
      .extends<GxPlugin>()
      .constructor<>()
      .field("_timers", &TimerManager::_timers)
      .method("add", &TimerManager::add)
      .method("remove", &TimerManager::remove)
      .method("clear", &TimerManager::clear);
}

}  // namespace gx::plugin
