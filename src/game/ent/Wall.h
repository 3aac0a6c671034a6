#pragma once

#include "game/ent/EntityCollidable.h"
#include "gx/GxSprite.h"

namespace game::ent {

// A solid, immovable block as big as its picture. The engine's separation
// stops the player; a player standing on it is off the grass.
class Wall : public gx::GxSprite, public virtual EntityCollidable {
  GX_CLASS(Wall, gx::GxSprite)
 public:
  void construct(double X = 0, double Y = 0);
  void doneSetup() override {}
  void resetEnt() override {}
  void onCollide(chr::qb::Quelbrand* player) override;

  static void registerClass();
};

}  // namespace game::ent
