/*
 * Freezes the game once on creation, polls the overlay on each update and thaws on closing.
 */
#include "game/OverlayPauseState.h"

#include "game/PauseFreeze.h"
#include "game/SteamUtils.h"
#include "runtime/ClassBuilder.h"

namespace game {

void OverlayPauseState::create() {
  GxSubState::create();
  PauseFreeze::freeze();
}

void OverlayPauseState::update() {
  GxSubState::update();
  SteamUtils::checkOverlayPause();
}

void OverlayPauseState::close() {
  // The thaw comes in three calls, and all are needed to undo freeze and tell the players.
  GxSubState::close();
  PauseFreeze::thawTimers();
  PauseFreeze::thawSounds();
  PauseFreeze::flagPlayersPaused();
}

void OverlayPauseState::registerClass() {
  gx::ClassBuilder<OverlayPauseState>("OverlayPauseState")
      .extends<gx::GxSubState>()
      .constructor<std::uint32_t>({0});
}

}  // namespace game
