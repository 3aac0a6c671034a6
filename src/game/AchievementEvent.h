#pragma once

#include <cstdint>

namespace game {

// What gameplay reports to the achievement counters.
enum class AchievementEvent : std::int32_t {
  NewLvl,
  LvlComplete,
  PlayerDead,
  PlayerDeadFlamePit,
  PlayerDeadCrushed,
  PlayerStop,
  PlayerJump,
  PlayerOnGround,
  PlayerOffGround,
  DefeatedOrc,
  DefeatedSkeleton,
  DefeatedMortarOrc,
  DefeatedWizard,
};

}  // namespace game
