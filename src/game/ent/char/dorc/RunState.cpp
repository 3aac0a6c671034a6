/*
 * Starts the orc's run, directly or from a timer after the alert; it needs no update, since the
 * acceleration stays once set.
 */
#include "game/ent/char/dorc/RunState.h"

#include "game/ent/char/dorc/DumbOrc.h"
#include "gx/animation/GxAnimationController.h"
#include "gx/util/GxTimer.h"
#include "runtime/ClassBuilder.h"

namespace game::ent::chr::dorc {

void RunState::construct(DumbOrc* orc) {
  FSMState::construct();
  // Set before anything else, because onAlertDone reaches the orc through p, even when called from
  // here.
  p = gx::Weak<DumbOrc>(orc);
  if (orc->quickreact) {
    onAlertDone(nullptr);
    return;
  }
  gx::make<gx::util::GxTimer>(ALERT_TIME,
                              gx::util::GxTimer::Callback::bind(this, &RunState::onAlertDone), 1);
  orc->animation->play("alert", true);
}

void RunState::onAlertDone(gx::util::GxTimer*) {
  gx::Ref<DumbOrc> orc = p.lock();
  if (!orc) return;
  orc->animation->play("run", true);
  // Negative x is left: from rest, 500 px/s² takes 200 / 500 = 0.4 s to reach the orc's speed
  // limit.
  orc->acceleration->x = -orc->runAccel;
}

void RunState::registerClass() {
  gx::ClassBuilder<RunState>("ent.char.dorc.RunState")
      .extends<FSMState>()
      .constructor<DumbOrc*>()
      .method("onAlertDone", &RunState::onAlertDone);
}

}  // namespace game::ent::chr::dorc
