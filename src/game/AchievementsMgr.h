#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "game/AchievementEvent.h"
#include "game/AchievementsSaveData.h"
#include "runtime/Runtime.h"

namespace game {

// One player slot's achievement counters (four in all). So far: the
// managers, their counters with load and save, and the names Steam reported
// stored; the rules that turn events into unlocks come with the
// achievements.
class AchievementsMgr : public gx::Object {
  GX_CLASS(AchievementsMgr, gx::Object)
 public:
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

  // Passes the event on when this slot plays in the running level.
  void sendEvent(AchievementEvent event);
  void _sendEvent(AchievementEvent event);
  void update(double dt);
  void saveThis(AchievementsSaveData& data) const;
  // The in-a-row count is not restored: it starts at 0 with the program.
  void loadThis(const AchievementsSaveData& data);

  // The class's start values (program start; tests).
  static void initStatics();
  static void registerClass();

  static inline std::vector<gx::Ref<AchievementsMgr>> instances;
  // Names that Steam reported stored.
  static inline std::map<std::string, bool> achievementsMap;

  std::int32_t playerIdx = 0;
  std::int32_t lvlsInARow = 0;
  std::int32_t flamePitDeaths = 0;
  std::int32_t crushDeaths = 0;
  std::int32_t journeyLvls = 0;
  std::int32_t raceOrMarathonLvls = 0;
  bool onGround = false;
  double timeOnGround = 0;
  double maxTimeSpentOnGround = 0;
};

}  // namespace game
