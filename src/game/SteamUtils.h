#pragma once

namespace game {

// The Steam overlay pause and the controller checks. So far only the
// overlay state the Steam binding reports is kept; the checks and their
// pause states come with the play state's level step.
class SteamUtils {
 public:
  SteamUtils() = delete;

  // Sets the binding's overlay callback.
  static void init();
  static void whenGameOverlayActivated(bool active);
  // Whether an overlay pause was opened in this frame. The overlay pause
  // comes with the pause screens; until then nothing opens.
  static bool checkOverlayPause() { return false; }
  // Whether a controller pause was opened in this frame (a controller was
  // unplugged). It comes with the pause screens; until then nothing opens.
  static bool checkGamePads() { return false; }

  // The class's start values (program start; tests).
  static void initStatics();

  static inline bool overlayActiveOld = false;
  static inline bool overlayActiveCurrent = false;
};

}  // namespace game
