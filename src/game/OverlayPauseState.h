#pragma once

#include <cstdint>

#include "gx/GxSubState.h"

namespace game {

// Stands over the deepest state while the Steam overlay is open: timers,
// sounds and shakes are frozen, nothing is drawn, and each frame asks
// whether the overlay has closed.
class OverlayPauseState : public gx::GxSubState {
  GX_CLASS(OverlayPauseState, gx::GxSubState)
 public:
  void construct(std::uint32_t bgColor = 0) { GxSubState::construct(bgColor); }
  void create() override;
  void close() override;
  void update() override;

  static void registerClass();
};

}  // namespace game
