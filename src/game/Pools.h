#pragma once

#include <cstdint>

#include "game/Pool.h"

namespace game {

// The game's eight pools of short-lived effect emitters, made when the
// program sets its statics and refilled at every level build, so a level in
// play only takes emitters that exist.
class Pools {
 public:
  Pools() = delete;

  static inline gx::Ref<Pool> jumpEmitters;
  static inline gx::Ref<Pool> thumperDusts;
  static inline gx::Ref<Pool> mortarSmokeTrails1;
  static inline gx::Ref<Pool> mortarSmokeTrails2;
  static inline gx::Ref<Pool> mortarFireTrails;
  static inline gx::Ref<Pool> mortarFireExplosions;
  static inline gx::Ref<Pool> mortarDebrisExplosions;
  static inline gx::Ref<Pool> mortarSmokeExplosions;

  // For the running play state (Reg::s): its number of players, and
  // whether it has a boss. Without a play state: one player, no boss.
  static void preAllocate();
  // Empties the eight pools, then fills 4 jump emitters per player, 24
  // crusher dusts and, with a boss, 8 of each mortar emitter.
  static void preAllocate(std::int32_t players, bool hasBoss);

  // Fresh empty pools (program start; tests). The classes must be
  // registered.
  static void initStatics();
};

}  // namespace game
