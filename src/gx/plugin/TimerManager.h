#pragma once

#include <vector>

#include "gx/plugin/GxPlugin.h"
#include "gx/util/GxTimer.h"
#include "runtime/Object.h"
#include "runtime/Ref.h"

namespace gx::plugin {

// Holds the running timers and advances them once per frame. The list owns
// them, so a timer started and never stored runs to its end.
class TimerManager : public GxPlugin {
  GX_CLASS(TimerManager, GxPlugin)
 public:
  void construct();

  void destroy() override;
  void update() override;
  // Drops every timer; a dropped timer is told it is off the list so that a
  // later start lists it again.
  void onStateSwitch() override { clear(); }

  void add(util::GxTimer* timer);
  // Swap-remove: the last timer takes the freed index.
  void remove(util::GxTimer* timer);
  void clear();
  int count() const { return static_cast<int>(_timers.size()); }

  static void registerClass();

  std::vector<Ref<util::GxTimer>> _timers;
};

}  // namespace gx::plugin
