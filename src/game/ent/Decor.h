#pragma once

#include "game/ent/Entity.h"
#include "gx/GxSprite.h"

namespace game::ent {

// What the level's still pictures share (not a class of its own by name):
// a plain picture that set-up and restarts leave as it is.
class Decor : public gx::GxSprite, public virtual Entity {
  GX_CLASS(Decor, gx::GxSprite)
 public:
  void doneSetup() override {}
  void resetEnt() override {}
};

}  // namespace game::ent
