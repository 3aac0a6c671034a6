#pragma once

#include <cstdint>

#include "gx/util/GxSignal.h"
#include "runtime/Object.h"
#include "runtime/Ref.h"

namespace gx::system::frontEnds {

// The engine's global events, each dispatched by the game object at a fixed
// point of its work. Made once; the signals are never replaced.
class SignalFrontEnd : public Object {
  GX_CLASS(SignalFrontEnd, Object)
 public:
  void construct();

  static void registerClass();

  Ref<util::GxSignal0> stateSwitched;
  // The stage's width and height, not the logical game size.
  Ref<util::GxSignal2<std::int32_t, std::int32_t>> gameResized;
  Ref<util::GxSignal0> gameReset;
  Ref<util::GxSignal0> gameStarted;
  Ref<util::GxSignal0> preUpdate;
  Ref<util::GxSignal0> postUpdate;
  Ref<util::GxSignal0> preDraw;
  Ref<util::GxSignal0> postDraw;
  Ref<util::GxSignal0> focusGained;
  Ref<util::GxSignal0> focusLost;
};

}  // namespace gx::system::frontEnds
