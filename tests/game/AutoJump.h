#pragma once

#include <cmath>

#include "game/ent/char/qb/Quelbrand.h"
#include "gx/tile/GxTilemap.h"

namespace gametest {

// Whether a player running right should jump now: the ground ends, turns to
// lava or steps up just ahead. Enough to cross the first level.
inline bool needsJump(const game::ent::chr::qb::Quelbrand& p, const gx::tile::GxTilemap& map) {
  if (!p.isTouching(gx::GxObject::DOWN)) return false;
  const auto column = static_cast<int>(std::floor((p.x + p.width + 10 - map.x) / 16));
  const auto row = static_cast<int>(std::floor((p.y + p.height + 2 - map.y) / 16));
  if (column >= map.widthInTiles) return false;
  const int ground = map.getTile(column, row);
  const int step = map.getTile(column, row - 1);
  return ground <= 0 || (ground >= 22 && ground <= 24) || step >= 5;
}

}  // namespace gametest
