/*
 * Keeps listeners in one list, in the order they were added, and finds them by event type and
 * delegate equality. Dispatch first gathers the delegates that match the event's type, then calls
 * them one by one with the same event object.
 */
#include "platform/EventDispatcher.h"

#include <algorithm>

namespace platform {

void EventDispatcher::addEventListener(const std::string& type, const Listener& listener) {
  if (!listener) return;
  for (const auto& e : listeners_)
    if (e.type == type && e.listener == listener) return;
  listeners_.push_back({type, listener});
}

void EventDispatcher::removeEventListener(const std::string& type, const Listener& listener) {
  auto it = std::find_if(listeners_.begin(), listeners_.end(),
                         [&](const Entry& e) { return e.type == type && e.listener == listener; });
  if (it != listeners_.end()) listeners_.erase(it);
}

bool EventDispatcher::hasEventListener(const std::string& type) const {
  return std::any_of(listeners_.begin(), listeners_.end(),
                     [&](const Entry& e) { return e.type == type; });
}

void EventDispatcher::removeAllEventListeners() {
  listeners_.clear();
}

void EventDispatcher::dispatchEvent(Event& event) {
  if (!event.target) event.target = this;
  // A snapshot: listeners may add or remove listeners, or release this object.
  std::vector<Listener> calls;
  for (const auto& e : listeners_)
    if (e.type == event.type) calls.push_back(e.listener);
  if (calls.empty()) return;
  // Holds a reference for the length of the loop: a listener may drop the last other one, and the
  // next pass still writes this into currentTarget.
  gx::Ref<EventDispatcher> keep(this);
  for (const auto& l : calls) {
    event.currentTarget = this;
    l(&event);
  }
}

}  // namespace platform
