#pragma once

#include <cstdint>

#include "game/OverlayPauseState.h"
#include "runtime/Ref.h"
#include "runtime/Weak.h"

namespace gx {
class GxState;
}

namespace game {

// The two pauses the game opens by itself: while the Steam overlay is open
// (OverlayPauseState) and when a game controller is unplugged (the menus'
// controller screen), each over the deepest open state.
class SteamUtils {
 public:
  SteamUtils() = delete;

  // Sets the binding's overlay callback.
  static void init();
  static void whenGameOverlayActivated(bool active);
  // Whether an overlay pause was opened in this frame. A change while the
  // pause screen is open is consumed without effect.
  static bool checkOverlayPause();
  // Whether a controller pause was opened in this frame (fewer controllers
  // than at the last check).
  static bool checkGamePads();
  // The game's state, or its innermost open sub-state; null without a game.
  static gx::GxState* deepestState();

  // The class's start values (program start; tests).
  static void initStatics();

  static inline bool overlayActiveOld = false;
  static inline bool overlayActiveCurrent = false;
  static inline gx::Ref<OverlayPauseState> overlayPauseState;
  static inline bool parentStateBackupUpdate = false;
  static inline bool parentStateBackupDraw = false;
  static inline std::int32_t lastNumActiveGamePads = 0;

 private:
  static void openOverlayPause();
  static void closeOverlayPause();
  // The state under the open overlay pause; a switch of states may have
  // ended it meanwhile.
  static inline gx::Weak<gx::GxState> overlayParent;
};

}  // namespace game
