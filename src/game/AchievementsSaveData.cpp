/*
 * Registers the save counters with the class builder under string names, each bound to its member,
 * so a counter added to the class needs a field line here as well.
 */
#include "game/AchievementsSaveData.h"
#include "runtime/ClassBuilder.h"

namespace game {

void AchievementsSaveData::registerClass() {
  gx::ClassBuilder<AchievementsSaveData>("AchievementsSaveData")
      .constructor<>()
      .field("lvlsInARow", &AchievementsSaveData::lvlsInARow)
      .field("flamePitDeaths", &AchievementsSaveData::flamePitDeaths)
      .field("crushDeaths", &AchievementsSaveData::crushDeaths)
      .field("journeyLvls", &AchievementsSaveData::journeyLvls)
      .field("raceOrMarathonLvls", &AchievementsSaveData::raceOrMarathonLvls);
}

}  // namespace game
