#pragma once

#include "game/ent/EntityCollidable.h"
#include "game/ent/mortar/AmmoGroup.h"
#include "game/ent/mortar/MortarEmitter.h"
#include "gx/GxSprite.h"
#include "gx/util/GxTimer.h"

namespace game::ent::mortar {

// A mortar shell: falls under the player's gravity trailing smoke and fire,
// explodes on any contact (a tile, a player) and kills the players within
// RANGE of its centre. Its trails and bursts come from the pools and go
// back to them.
class MortarBall : public gx::GxSprite, public virtual EntityCollidable {
  GX_CLASS(MortarBall, gx::GxSprite)
 public:
  static constexpr double RANGE = 26;
  static constexpr double GRAVITY = 1250;

  // Centred on (X, Y), flying at (vx, vy), in group.
  void construct(double X, double Y, double vx, double vy, AmmoGroup* group);
  void destroy() override;

  void doneSetup() override {}
  void resetEnt() override {}
  void onCollide(chr::qb::Quelbrand* player) override;
  void update() override;
  void explode();
  // The final end: out of the collision list, trails back to their pools.
  void kill() override;

  static void registerClass();

  bool killScheduled = false;
  gx::Ref<gx::util::GxTimer> killTimer;
  gx::Ref<AmmoGroup> group;
  gx::Ref<MortarEmitter> smokeTrail1;
  gx::Ref<MortarEmitter> smokeTrail2;
  gx::Ref<MortarEmitter> fireTrail;

 private:
  void scheduleKill(void (MortarBall::*end)(gx::util::GxTimer*));
  void endFallen(gx::util::GxTimer*);
  void endExploded(gx::util::GxTimer*);
  void blast();
};

}  // namespace game::ent::mortar
