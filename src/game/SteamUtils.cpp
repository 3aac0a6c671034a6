/*
 * Turns two polled changes, the overlay flag and the controller count, into pause sub-states
 * opened over the innermost state. The overlay callback only stores a flag; checkOverlayPause
 * compares it with the value it last handled and then opens or closes the pause. init has to run
 * after Steam::initStatics, which empties the callback slot.
 */
#include "game/SteamUtils.h"

#include "game/OverlayPauseState.h"
#include "game/Reg.h"
#include "game/Steam.h"
#include "game/menu/GamePadPauseMenu.h"
#include "gx/GxGGame.h"
#include "gx/GxGInput.h"
#include "gx/GxState.h"
#include "gx/input/gamepad/GxGamepadManager.h"

namespace game {

namespace GxG = gx::GxG;

void SteamUtils::init() {
  Steam::whenGameOverlayActivated = &SteamUtils::whenGameOverlayActivated;
}

void SteamUtils::whenGameOverlayActivated(bool active) {
  overlayActiveCurrent = active;
}

gx::GxState* SteamUtils::deepestState() {
  gx::GxState* state = GxG::get_state();
  while (state && state->subState) state = state->subState.get();
  return state;
}

bool SteamUtils::checkOverlayPause() {
  Steam::onEnterFrame();
  // An overlay opened and closed again between two checks leaves both flags equal, so no pause
  // appears.
  if (overlayActiveCurrent == overlayActiveOld) return false;
  overlayActiveOld = overlayActiveCurrent;
  if (Reg::inGamePauseMenuActive) return false;
  if (overlayActiveCurrent) {
    openOverlayPause();
    return true;
  }
  closeOverlayPause();
  return false;
}

void SteamUtils::openOverlayPause() {
  gx::GxState* parent = deepestState();
  if (!parent) return;
  overlayPauseState = gx::make<OverlayPauseState>();
  overlayParent = parent;
  // Saved before the lines below overwrite them; closeOverlayPause puts them back.
  parentStateBackupUpdate = parent->persistentUpdate;
  parentStateBackupDraw = parent->persistentDraw;
  parent->persistentUpdate = false;
  parent->persistentDraw = true;
  parent->openSubState(overlayPauseState);
}

void SteamUtils::closeOverlayPause() {
  if (!overlayPauseState) return;
  // When the parent is gone there is nothing to restore, but the pause itself is still closed.
  if (gx::GxState* parent = overlayParent.get()) {
    parent->persistentUpdate = parentStateBackupUpdate;
    parent->persistentDraw = parentStateBackupDraw;
  }
  overlayParent = gx::Weak<gx::GxState>();
  overlayPauseState->close();
}

bool SteamUtils::checkGamePads() {
  const std::int32_t prev = lastNumActiveGamePads;
  // Stored before the comparison, so one unplugging is reported once: going from 2 to 1 opens a
  // screen waiting for 2, and the next check compares 1 with 1. No gamepad manager counts as zero
  // controllers.
  lastNumActiveGamePads = GxG::gamepads ? GxG::gamepads->get_numActiveGamepads() : 0;
  if (lastNumActiveGamePads >= prev) return false;
  gx::GxState* parent = deepestState();
  if (!parent) return false;
  auto screen = gx::make<menu::GamePadPauseMenu>();
  screen->waitForNumPads = prev;
  parent->openSubState(screen);
  return true;
}

void SteamUtils::initStatics() {
  overlayActiveOld = false;
  overlayActiveCurrent = false;
  overlayPauseState = nullptr;
  overlayParent = gx::Weak<gx::GxState>();
  parentStateBackupUpdate = false;
  parentStateBackupDraw = false;
  lastNumActiveGamePads = 0;
}

}  // namespace game
