#pragma once

#include "game/ent/Entity.h"
#include "gx/GxSprite.h"

namespace game::ent {

// A decorative sign whose arrow points down, up (wins over side) or
// sideways; it takes part in no collision.
class SignPost : public gx::GxSprite, public virtual Entity {
  GX_CLASS(SignPost, gx::GxSprite)
 public:
  static constexpr std::int32_t FRAME_WIDTH = 19;
  static constexpr std::int32_t FRAME_HEIGHT = 20;

  void construct(double X = 0, double Y = 0);
  void doneSetup() override;
  void resetEnt() override {}

  static void registerClass();

  bool flipped = false;
  bool up = false;
  bool side = false;
};

}  // namespace game::ent
