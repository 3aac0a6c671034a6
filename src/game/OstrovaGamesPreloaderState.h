#pragma once

#include "gx/GxState.h"

namespace game {

// The publisher's splash, the game's first state: its logo centred on white
// for DURATION seconds, then the maker's splash. It reads no input.
class OstrovaGamesPreloaderState : public gx::GxState {
  GX_CLASS(OstrovaGamesPreloaderState, gx::GxState)
 public:
  static constexpr double DURATION = 1.8;

  void construct() { GxState::construct(0); }
  void create() override;

  static void registerClass();
};

}  // namespace game
