#pragma once

#include "game/ent/Entity.h"

namespace game::ent {

namespace chr::qb {
class Quelbrand;
}

// A level object the play state collides with the players: onCollide runs
// for each separation of a player from it.
class EntityCollidable : public virtual Entity {
 public:
  virtual void onCollide(chr::qb::Quelbrand* player) = 0;
};

}  // namespace game::ent
