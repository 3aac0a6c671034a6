/*
 * Holds constants alone, with no instances. AchievementsMgr passes a name to Steam, and looks it
 * up by its text in the saved map, so changing a string separates it from entries already saved.
 */
#pragma once

namespace game {

// The achievements' names: the Steam API names, also the keys of
// AchievementsMgr::achievementsMap.
class Achievements {
 public:
  Achievements() = delete;

  static constexpr const char* ACH_LIGHTNING_FINISH = "LIGHTNING_FINISH";
  // Asked for by the finished level's index being 12 or more, not by a count of levels.
  static constexpr const char* ACH_FINISH_12_LVLS = "FINISH_12_LVLS";
  static constexpr const char* ACH_FINISH_ALL_DEATH_CHALLENGE_LVLS =
      "FINISH_ALL_DEATH_CHALLENGE_LVLS";
  static constexpr const char* ACH_CLOSE_TO_FLAMEPIT = "CLOSE_TO_FLAMEPIT";
  static constexpr const char* ACH_CLOSE_TO_SAW = "CLOSE_TO_SAW";
  static constexpr const char* ACH_LAVA_WALK = "LAVA_WALK";
  static constexpr const char* ACH_CONSTANT_JUMPING = "CONSTANT_JUMPING";
  // The three in-a-row names share one counter, so a run of 10 asks for all of them.
  static constexpr const char* ACH_FINISH_3_LVLS_IN_A_ROW = "FINISH_3_LVLS_IN_A_ROW";
  static constexpr const char* ACH_FINISH_5_LVLS_IN_A_ROW = "FINISH_5_LVLS_IN_A_ROW";
  static constexpr const char* ACH_FINISH_10_LVLS_IN_A_ROW = "FINISH_10_LVLS_IN_A_ROW";
  static constexpr const char* ACH_FLAMEPIT_DIE_25_TIMES = "FLAMEPIT_DIE_25_TIMES";
  static constexpr const char* ACH_CRUSHED_25_TIMES = "CRUSHED_25_TIMES";
  static constexpr const char* ACH_DEFEAT_ORC = "DEFEAT_ORC";
  static constexpr const char* ACH_DEFEAT_SKELETON = "DEFEAT_SKELETON";
  static constexpr const char* ACH_DEFEAT_MORTAR_ORC = "DEFEAT_MORTAR_ORC";
  static constexpr const char* ACH_DEFEAT_EVIL_WIZARD = "DEFEAT_EVIL_WIZARD";
  static constexpr const char* ACH_10_LVLS_JOURNEY = "10_LVLS_JOURNEY";
  // This name and the next share one counter too; at 8, both are asked for.
  static constexpr const char* ACH_3_RACES_OR_MARATHONS = "3_RACES_OR_MARATHONS";
  static constexpr const char* ACH_8_RACES_OR_MARATHONS = "8_RACES_OR_MARATHONS";
};

}  // namespace game
