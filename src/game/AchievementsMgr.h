#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "game/AchievementEvent.h"
#include "game/AchievementsSaveData.h"
#include "runtime/Runtime.h"

namespace game {

namespace ent::chr::qb {
class Quelbrand;
}

// One player slot's achievement counters (four in all): turns the gameplay
// events of its player into counters and threshold tests and asks the Steam
// binding to unlock what qualifies. The counters are kept in the save slot,
// written whenever a kept counter changes, so progress survives an exit with
// or without Steam; the names Steam reported stored are kept beside them.
class AchievementsMgr : public gx::Object {
  GX_CLASS(AchievementsMgr, gx::Object)
 public:
  static constexpr std::int32_t FLAME_PIT_DEATHS = 25;
  static constexpr std::int32_t CRUSH_DEATHS = 25;
  static constexpr std::int32_t LVLS_IN_A_ROW_3 = 3;
  static constexpr std::int32_t LVLS_IN_A_ROW_5 = 5;
  static constexpr std::int32_t LVLS_IN_A_ROW_10 = 10;
  static constexpr std::int32_t LVLS_FINISH_12 = 12;
  static constexpr std::int32_t LVLS_FINISH_ALL_DEATH_CHALLENGE = 80;
  static constexpr double LIGHTNING_TIME_LEFT = 0.05;
  static constexpr std::int32_t LVLS_JOURNEY_10 = 10;
  static constexpr std::int32_t LVLS_RACE_OR_MARATHON_3 = 3;
  static constexpr std::int32_t LVLS_RACE_OR_MARATHON_8 = 8;
  static constexpr double MAX_TIME_SPENT_ON_GROUND = 0.1;
  static constexpr double LAVA_INTENSITY = 0.85;
  static constexpr double HITBOX_BORDER = 2.0;

  void construct(std::int32_t idx);

  // Four new managers for slots 0..3; the stored-names map is kept. Sets the
  // Steam binding's achievement-stored callback.
  static void init();
  // Reads the counters and the stored names from the save slot; a value of
  // another type (only a damaged slot holds one) is left alone.
  static void load();
  // False when the slot could not be opened or written.
  static bool save();
  static void onAchievementStored(const std::string& name);
  // Writes the counters when an event changed one that is kept; the
  // registry calls it after handing an event out.
  static void saveChangedCounters();

  // Passes the event on when this slot plays in the running level.
  void sendEvent(AchievementEvent event);
  // The rules: the first that matches the event applies.
  void _sendEvent(AchievementEvent event);
  void update(double dt);
  // Asks Steam to unlock the name unless Steam already reported it stored;
  // until then every qualifying event asks again.
  void achievementComplete(const std::string& name);
  void saveThis(AchievementsSaveData& data) const;
  // The in-a-row count is not restored: it starts at 0 with the program.
  void loadThis(const AchievementsSaveData& data);

  // The class's start values (program start; tests).
  static void initStatics();
  static void registerClass();

  static inline std::vector<gx::Ref<AchievementsMgr>> instances;
  // Names that Steam reported stored.
  static inline std::map<std::string, bool> achievementsMap;
  // A kept counter changed since the counters were last written.
  static inline bool countersChanged = false;

  std::int32_t playerIdx = 0;
  std::int32_t lvlsInARow = 0;
  std::int32_t flamePitDeaths = 0;
  std::int32_t crushDeaths = 0;
  std::int32_t journeyLvls = 0;
  std::int32_t raceOrMarathonLvls = 0;
  bool onGround = false;
  double timeOnGround = 0;
  double maxTimeSpentOnGround = 0;

 private:
  // Counts a flame-pit or crush death unless this player's death is already
  // counted: a crusher that keeps pressing a dead player reports the same
  // death again and again. False when it was not counted.
  bool countDeath(std::int32_t& counter);
  void levelCompleted();
  void leftGround();
  // A player stopping on the floor right next to a saw or an erupting
  // flame pit.
  void closeCall();
  // This slot's player in the running level, or null.
  ent::chr::qb::Quelbrand* player() const;

  // A death of the current life has been counted; cleared once the player is
  // back in play.
  bool deathCounted = false;
};

}  // namespace game
