#pragma once

#include "game/ent/char/FSMState.h"
#include "runtime/Weak.h"

namespace game::ent {
namespace chr::dorc {
class DumbOrc;
}
}  // namespace game::ent

namespace gx::util {
class GxTimer;
}

namespace game::ent::chr::dorc {

// The orc has seen a player: it stands alert for 1 s (at once with
// quickreact), then runs left for good.
class RunState : public FSMState {
  GX_CLASS(RunState, FSMState)
 public:
  static constexpr double ALERT_TIME = 1.0;

  void construct(DumbOrc* orc);
  // Starts the run; the timer argument is not used.
  void onAlertDone(gx::util::GxTimer* timer);

  static void registerClass();

  // Weak: the alert timer may outlive the orc.
  gx::Weak<DumbOrc> p;
};

}  // namespace game::ent::chr::dorc
