#pragma once

#include "game/ent/Entity.h"
#include "gx/GxSprite.h"

namespace game::ent {

namespace chr {
class Char;
}

// The column of flame of a flame pit. While its pit lets it live it burns
// every living character it touches: black, thrown up, dead.
class FlamePitFlame : public gx::GxSprite, public virtual Entity {
  GX_CLASS(FlamePitFlame, gx::GxSprite)
 public:
  static constexpr double RESPAWN_DELAY = 0.65;
  static constexpr double SHAKE = 0.02;
  static constexpr double THROW_VELOCITY = -422.5;

  void construct(double X = 0, double Y = 0) {
    GxSprite::construct(X, Y, gx::Dynamic("assets/images/flamepitflame.png"));
  }

  void doneSetup() override {}
  // Its pit hides it at a restart.
  void resetEnt() override {}
  void update() override;

  static void registerClass();

 private:
  static void burn(chr::Char* character);
};

}  // namespace game::ent
