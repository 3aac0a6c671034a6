#pragma once

#include "game/ent/Entity.h"
#include "gx/GxSprite.h"

namespace game::ent {

// A pad on the floor that launches a player standing on it straight up at
// 1.75 times the jump speed.
class JumpPad : public gx::GxSprite, public virtual Entity {
  GX_CLASS(JumpPad, gx::GxSprite)
 public:
  static constexpr double LAUNCH_FACTOR = 1.75;

  void construct(double X = 0, double Y = 0);

  void doneSetup() override {}
  void resetEnt() override {}
  // The sheet and its animations; the hitbox is the bottom 3 pixels.
  void setAnim();
  void update() override;

  static void registerClass();
};

}  // namespace game::ent
