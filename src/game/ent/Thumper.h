#pragma once

#include "game/ent/Entity.h"
#include "gx/GxSprite.h"

namespace game::ent {

class ThumperTop;

// A crusher: this static base, a shaft standing on it and a head that drops
// 32 px onto the base and rises again forever (after startDelay, resting
// loopDelay at each end). The base builds the other two at set-up.
class Thumper : public gx::GxSprite, public virtual Entity {
  GX_CLASS(Thumper, gx::GxSprite)
 public:
  void construct(double X = 0, double Y = 0);
  void destroy() override;

  // Builds the shaft and the head.
  void doneSetup() override;
  void resetEnt() override {}
  virtual void setupTop();

  static void registerClass();

  gx::Ref<ThumperTop> top;
  // Seconds before the first drop and between two legs of the head.
  double startDelay = 0;
  double loopDelay = 0.5;
  // The head's hitbox reaches 2 px beyond each side of its picture.
  bool extraWidth = false;
};

}  // namespace game::ent
