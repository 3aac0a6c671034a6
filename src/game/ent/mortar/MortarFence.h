#pragma once

#include "game/ent/Entity.h"
#include "gx/GxSprite.h"

namespace game::ent::mortar {

// The fence the mortar boss stands behind: the level's only trace of the
// boss. Its set-up brings the operator (and through it the cannon) into the
// level as the level's boss.
class MortarFence : public gx::GxSprite, public virtual Entity {
  GX_CLASS(MortarFence, gx::GxSprite)
 public:
  void construct(double X = 0, double Y = 0);
  // The operator 16 px to the right, its feet level with the fence's foot.
  void doneSetup() override;
  void resetEnt() override {}

  static void registerClass();
};

}  // namespace game::ent::mortar
