#pragma once

#include <string>
#include <vector>

#include "platform/Event.h"
#include "runtime/Delegate.h"
#include "runtime/Object.h"

namespace platform {

// Listeners by event type. A listener is removed by passing an equal delegate
// (the same method bound to the same object); adding an equal one twice keeps
// one. Listeners bound to an object keep it alive until removed.
class EventDispatcher : public gx::Object {
  GX_CLASS(EventDispatcher, gx::Object)
 public:
  // The event may be null when a caller invokes a handler directly.
  using Listener = gx::Delegate<void(Event*)>;

  void addEventListener(const std::string& type, const Listener& listener);
  void removeEventListener(const std::string& type, const Listener& listener);
  bool hasEventListener(const std::string& type) const;
  void removeAllEventListeners();

  // Calls this object's listeners for the event's type in the order they were
  // added; a listener added or removed meanwhile takes effect from the next
  // dispatch. The target is set to this object when the event has none.
  void dispatchEvent(Event& event);

 private:
  struct Entry {
    std::string type;
    Listener listener;
  };
  std::vector<Entry> listeners_;
};

}  // namespace platform
