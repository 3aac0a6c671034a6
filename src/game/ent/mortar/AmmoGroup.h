#pragma once

#include "game/ent/Entity.h"
#include "gx/group/GxGroup.h"

namespace game::ent::mortar {

// The cannon's live and spent shells with their trails and bursts, updated,
// drawn and collided with the tilemaps as one of the level's objects.
class AmmoGroup : public gx::group::GxGroup, public virtual Entity {
  GX_CLASS(AmmoGroup, gx::group::GxGroup)
 public:
  void construct();
  void doneSetup() override {}
  // Every member killed and taken out: the level starts without shells.
  void resetEnt() override;

  static void registerClass();
};

}  // namespace game::ent::mortar
