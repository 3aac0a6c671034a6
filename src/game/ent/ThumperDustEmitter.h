#pragma once

#include "game/util/PooledEmitter.h"
#include "gx/GxObject.h"

namespace game::ent {

// The dust a slamming part throws up when it lands: twelve grey squares from
// one half of the part's bottom edge, away from the other half. Taken from
// Pools::thumperDusts and back there once the burst is over.
class ThumperDustEmitter : public util::PooledEmitter {
  GX_CLASS(ThumperDustEmitter, util::PooledEmitter)
 public:
  void construct();

  // Places the burst on the left or right half of the sprite's bottom edge,
  // throwing to that side, and starts it.
  ThumperDustEmitter* config(gx::GxObject* sprite, bool left);
  void onAutoDestroy() override { goHome(); }
  Pool* home() const override;

  static void registerClass();
};

}  // namespace game::ent
