#pragma once

#include "game/ent/Entity.h"
#include "gx/GxSprite.h"

namespace game::ent {

// The marker that stands on top of a flame pit; its pit builds and places
// it.
class FlamePitMarker : public gx::GxSprite, public virtual Entity {
  GX_CLASS(FlamePitMarker, gx::GxSprite)
 public:
  void construct(double X = 0, double Y = 0) {
    GxSprite::construct(X, Y, gx::Dynamic("assets/images/flamepitmarker.png"));
  }

  void doneSetup() override {}
  void resetEnt() override {}

  static void registerClass();
};

}  // namespace game::ent
