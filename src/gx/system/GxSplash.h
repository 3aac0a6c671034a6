#pragma once

#include "gx/GxState.h"

namespace gx::system {

// The engine's start-up screen, run once before the game's first state
// unless the game skips it.
class GxSplash : public GxState {
  GX_CLASS(GxSplash, GxState)
 public:
  static void registerClass();

  // The state class to start when the splash ends; set by the game object
  // when it requests the splash, never cleared.
  static inline const Class* nextState = nullptr;
};

}  // namespace gx::system
