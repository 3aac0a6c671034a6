#pragma once

#include <cstdint>

#include "runtime/Object.h"

namespace game {

// The stored counters of one player's achievements, kept in the save slot as
// an instance of this class.
class AchievementsSaveData : public gx::Object {
  GX_CLASS(AchievementsSaveData, gx::Object)
 public:
  void construct() {}

  static void registerClass();

  std::int32_t lvlsInARow = 0;
  std::int32_t flamePitDeaths = 0;
  std::int32_t crushDeaths = 0;
  std::int32_t journeyLvls = 0;
  std::int32_t raceOrMarathonLvls = 0;
};

}  // namespace game
