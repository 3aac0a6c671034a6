#pragma once

#include "game/ent/Entity.h"
#include "gx/GxSprite.h"

namespace game::ent::skeleton {

// A strip between the head and the lowered jaw, shown while the jaw bites.
class JawHolder : public gx::GxSprite, public virtual Entity {
  GX_CLASS(JawHolder, gx::GxSprite)
 public:
  void construct();
  void doneSetup() override {}
  void resetEnt() override { set_visible(false); }

  static void registerClass();
};

}  // namespace game::ent::skeleton
