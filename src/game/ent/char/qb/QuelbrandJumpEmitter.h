#pragma once

#include "game/util/PooledEmitter.h"
#include "gx/GxObject.h"

namespace game::ent::chr::qb {

// The dust under a jumping player: one burst of twelve grey squares from
// under the player's feet, wherever the player is on the burst's first
// update. Taken from Pools::jumpEmitters and back there once it is over.
class QuelbrandJumpEmitter : public util::PooledEmitter {
  GX_CLASS(QuelbrandJumpEmitter, util::PooledEmitter)
 public:
  void construct();

  // Places the burst at the player's feet and starts it.
  QuelbrandJumpEmitter* config(gx::GxObject* player);
  // Under the player's feet, then the emitter's update.
  void update() override;
  void onAutoDestroy() override { goHome(); }
  Pool* home() const override;
  void destroy() override;

  static void registerClass();

  // The player followed; held so it stays readable while the burst runs.
  gx::Ref<gx::GxObject> parent;
};

}  // namespace game::ent::chr::qb
