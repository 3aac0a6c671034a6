#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "gx/system/GxSound.h"
#include "runtime/Ref.h"

namespace game {

// The game's sounds by id. An id is also the file name: the sound is the
// file "assets/audio/" + id + ".ogg". Each id has a volume factor from the
// carried file "assets/volume.json"; an id without one plays silently.
// One-shot sounds play at factor x the effects volume; themes and the rain
// and lava loops go through the music manager's cross-faded channels.
class Audio {
 public:
  Audio() = delete;

  static inline const std::string THEME_FINAL_BOSS = "final_boss_theme";
  static inline const std::string THEME_BOSS = "boss_theme";
  static inline const std::string THEME_CASTLE = "castle_theme";
  static inline const std::string THEME_GAME_SNOW = "game_snow_theme";
  static inline const std::string THEME_GAME = "game_theme";
  static inline const std::string THEME_MENU = "menu_theme";
  static inline const std::string RAIN = "rain";
  static inline const std::string LAVA = "lava";
  static inline const std::string BUTTON = "button";
  static inline const std::string BLIP_SELECT = "blip_select";
  static inline const std::string WIN = "win";
  static inline const std::string GEM = "gem";
  static inline const std::string TELEPORTER_END = "teleporter_end";
  static inline const std::string TELEPORTER = "teleporter";
  static inline const std::string JUMP = "jump";
  static inline const std::string LASER = "laser";
  static inline const std::string ELEVATOR = "elevator";
  static inline const std::string THUNDER = "thunder";
  static inline const std::string ORC1 = "orc_1";
  static inline const std::string ORC2 = "orc_2";
  static inline const std::string JUMP_PAD = "jump_pad";
  static inline const std::string SAW = "saw";
  static inline const std::string DEATH_ELEVATOR = "death_elevator";
  static inline const std::string DEATH_FALL = "death_fall";
  static inline const std::string DEATH_LASER = "death_laser";
  static inline const std::string DEATH_ORC = "death_orc";
  static inline const std::string DEATH_SAW = "death_saw";
  static inline const std::string SLIP = "slip";
  static inline const std::string SWITCHER = "switcher";
  static inline const std::string DEATH_THUMPER_SPIKES = "death_thumper_spikes";
  static inline const std::string THUMPER_IMPACT = "thumper_impact";
  static inline const std::string THUMPER_MACHINERY = "thumper_machinery";
  static inline const std::string BOSS_CRUSH = "boss_crush";
  static inline const std::string BOSS_FIST = "boss_fist";
  static inline const std::string BOSS_FLICK = "boss_flick";
  static inline const std::string WIZARD_PUNCH = "wizard_punch";
  static inline const std::string AIR_RUSH = "air_rush";
  static inline const std::string CHARACTER_DROP = "character_drop";
  static inline const std::string CANNON_EXPLOSION = "cannon_explosion";
  static inline const std::string CANNON_SHOT = "cannon_shot";

  static std::string getAssetPath(const std::string& id);
  // Reads the volume file and preloads every sound it names (the nine
  // footsteps for "steps").
  static void initVolume();
  // Plays the id once at factor x the effects volume; the engine destroys
  // the sound when it ends. persist keeps it through a state switch. Null
  // when nothing could play.
  static gx::Ref<gx::system::GxSound> play(const std::string& id, bool persist = false);
  static gx::Ref<gx::system::GxSound> playRandom(const std::vector<std::string>& ids);
  // One of the nine footsteps at the "steps" factor x the effects volume x
  // speed (the runner's share of its top speed, 0 to 1).
  static void playFootstep(double speed);
  // Cross-fades the music channel to the theme; the theme already playing
  // is left alone.
  static void playMusic(const std::string& id);
  // Cross-fades an environment channel to the looping id; nothing stops it.
  static void playEnvironment(const std::optional<std::string>& id);
  static void playEnvironment2(const std::optional<std::string>& id);
  // The id's volume factor, 0 when the volume file has none.
  static double factor(const std::string& id);

  // The class's start values (program start; tests).
  static void initStatics();

  static inline std::optional<std::string> currentTheme;
  static inline std::optional<std::string> currentEnvironment;
  static inline std::optional<std::string> currentEnvironment2;
  static inline std::map<std::string, double> volume;
};

}  // namespace game
