#pragma once

#include "game/ent/EntityCollidable.h"
#include "gx/GxSprite.h"

namespace game::ent::skeleton {

class Jaw;
class Skeleton;

// An invisible block under the skull's head that players bump against.
class UpperJaw : public gx::GxSprite, public virtual EntityCollidable {
  GX_CLASS(UpperJaw, gx::GxSprite)
 public:
  // parent: the boss, borrowed (it owns this block).
  void construct(Skeleton* parent);
  void destroy() override;
  void doneSetup() override {}
  void resetEnt() override {}
  void update() override;
  void onCollide(chr::qb::Quelbrand* player) override;

  static void registerClass();

  Skeleton* parent = nullptr;
  Jaw* jaw = nullptr;
};

}  // namespace game::ent::skeleton
