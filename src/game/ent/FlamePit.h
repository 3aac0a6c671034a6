#pragma once

namespace game::ent {

// A flame pit of the level. So far only the look flag the level loader sets
// is here; the pit itself comes with the traps.
class FlamePit {
 public:
  FlamePit() = delete;

  // Flame pits made from now on show a crater instead of the plain pit. The
  // level loader sets it false at the start of a level and true once the
  // level's tiles show lava or snow.
  static inline bool spawnCraters = false;
};

}  // namespace game::ent
