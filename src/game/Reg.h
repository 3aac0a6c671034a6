#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/AchievementEvent.h"
#include "game/menu/LvlData.h"
#include "game/util/GamePad.h"
#include "gx/util/GxTimer.h"
#include "runtime/Ref.h"

namespace gx {
class GxObject;
}

namespace game {

class PlayState;
namespace menu {
class MenuBackground;
}

// The game's global registry: screen constants, the level list and the level
// being played, the running play state and menu backdrop, the multiplayer
// mode and scores, the options with their load and save, the single
// player's input mapping, level starts and the camera transitions between
// levels and menus, and the fan-out of gameplay events to the achievement
// counters.
class Reg {
 public:
  Reg() = delete;

  static constexpr std::int32_t width = 320;
  static constexpr std::int32_t height = 180;
  static constexpr std::int32_t tileSize = 16;
  static constexpr std::int32_t JOURNEY = 0;
  static constexpr std::int32_t RACE = 1;
  static constexpr std::int32_t MARATHON = 2;

  // Option: window scale; the window is zoom x 320 by zoom x 180.
  static inline std::int32_t zoom = 2;
  static inline std::vector<gx::Ref<menu::LvlData>> lvls;
  static inline gx::Ref<menu::LvlData> curLvl;
  // The running play state, borrowed: set by its create, cleared when it
  // is destroyed or freed. Readers check it.
  static inline PlayState* s = nullptr;
  static inline double darknessAlpha = 0;
  static inline bool inGamePauseMenuActive = false;
  static inline bool multiplayer = false;
  // Wins per player of a multiplayer match; empty until startGameMode.
  static inline std::vector<std::int32_t> scores;
  static inline std::int32_t gameMode = JOURNEY;
  static inline std::int32_t chosenStartLvlIdx = 0;
  // The menu backdrop, borrowed like s: set and cleared by that state.
  static inline menu::MenuBackground* m = nullptr;
  // TMX text of the level being built; empty when none.
  static inline std::string lvlText;
  static inline bool useFlash = true;
  static inline double shakeMult = 1;
  static inline bool fullscreen = false;
  static inline double musicVolume = 1;
  static inline double sfxVolume = 1;
  static inline std::int32_t lvlPage = 0;
  static inline std::int32_t langIdx = 0;
  static inline gx::Ref<util::GamePad> singlePlayerGP;

  static void openPlayState();
  static void openPlayStateRedo();
  static void startGameMode(std::int32_t mode);
  static void tweenCB_cam(double value);
  static void beginTransitionUp(gx::util::GxTimer::Callback callback);
  static void endTransitionUp(gx::util::GxTimer::Callback callback);
  // Memory is freed as soon as it is let go, so there is nothing to collect.
  static void runGarbageCollection() {}
  static void pollLvlReload() {}
  static void loadAchievements();
  static void sendEvent(AchievementEvent event);
  // Player indices outside 0..3 are ignored.
  static void sendPlayerEvent(AchievementEvent event, std::int32_t playerIdx);
  static void updateAchievements(double dt);
  // Writes the options and the single player's keys; false when the slot
  // could not be opened or written (the slot logs why).
  static bool saveOpts();
  // Reads the options from the save slot. A value of the wrong type counts as
  // missing; the language index is reduced to 0..4, the zoom taken as at
  // least 1 and at most what the display can show, the volumes to 0..1.
  static void loadOpts();

  // Binds the engine's save object to the game's slot (menu::LvlData::SAVE_ID),
  // which may hold the game's save records and nothing else of a class.
  static bool bindSave();

  // The class's start values (program start; tests).
  static void initStatics();

 private:
  // The screen-fixed parts that the transitions carry along with the level.
  static std::vector<gx::Ref<gx::GxObject>> screenFixedParts();
  static void makeWorldFixed();
  static void applyZoom();
};

}  // namespace game
