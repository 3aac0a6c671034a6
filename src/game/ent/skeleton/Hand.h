#pragma once

#include "game/ent/skeleton/ThumperSprite.h"

namespace game::ent::skeleton {

// A fist of the skull: slams like any striking part, flings a player who
// stands on it four jumps high and gives way to a player pushing at its
// side, gliding back to its place once let go.
class Hand : public ThumperSprite {
  GX_CLASS(Hand, ThumperSprite)
 public:
  static constexpr double PUSH_SPEED = 64;
  // How far a fist gives way towards the head.
  static constexpr double MAX_GIVE = 16;

  void construct(double X = 0, double Y = 0);
  void doneSetup() override;
  void resetEnt() override;
  void onCollide(chr::qb::Quelbrand* player) override;
  void onTweenDone(gx::tweens::GxTween* done) override;
  void update() override;

  static void registerClass();

  double initialX = 0;
};

}  // namespace game::ent::skeleton
