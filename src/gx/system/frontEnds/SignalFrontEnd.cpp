/*
 * Makes the ten engine-wide signals in construct and names them as fields for the runtime. Nothing
 * is dispatched from here: listeners are added to the signal objects themselves, and dispatches go
 * straight to them as well. construct must therefore run before anyone touches a signal.
 */
#include "gx/system/frontEnds/SignalFrontEnd.h"
#include "runtime/ClassBuilder.h"

namespace gx::system::frontEnds {

void SignalFrontEnd::construct() {
  stateSwitched = make<util::GxSignal0>();
  // The one signal that carries arguments, two integers: width, then height.
  gameResized = make<util::GxSignal2<std::int32_t, std::int32_t>>();
  gameReset = make<util::GxSignal0>();
  gameStarted = make<util::GxSignal0>();
  preUpdate = make<util::GxSignal0>();
  postUpdate = make<util::GxSignal0>();
  preDraw = make<util::GxSignal0>();
  postDraw = make<util::GxSignal0>();
  focusGained = make<util::GxSignal0>();
  focusLost = make<util::GxSignal0>();
}

void SignalFrontEnd::registerClass() {
  // Listeners belong to the signal object, so assigning a new one to a field would leave them
  // behind on the old.
  ClassBuilder<SignalFrontEnd>("gx.system.frontEnds.SignalFrontEnd")
      .constructor<>()
      .field("stateSwitched", &SignalFrontEnd::stateSwitched)
      .field("gameResized", &SignalFrontEnd::gameResized)
      .field("gameReset", &SignalFrontEnd::gameReset)
      .field("gameStarted", &SignalFrontEnd::gameStarted)
      .field("preUpdate", &SignalFrontEnd::preUpdate)
      .field("postUpdate", &SignalFrontEnd::postUpdate)
      .field("preDraw", &SignalFrontEnd::preDraw)
      .field("postDraw", &SignalFrontEnd::postDraw)
      .field("focusGained", &SignalFrontEnd::focusGained)
      .field("focusLost", &SignalFrontEnd::focusLost);
}

}  // namespace gx::system::frontEnds
