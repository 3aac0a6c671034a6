#pragma once

#include "game/ent/EntityCollidable.h"
#include "gx/GxSprite.h"
#include "gx/system/GxSound.h"

namespace game::ent {

class ElevatorSupport;

// A solid block set into the floor that rises once, when a player stands on
// it, by maxExtension pixels, on a thin pole that grows under it. A player
// carried up against a solid ceiling is crushed flat and dies.
class Elevator : public gx::GxSprite, public virtual EntityCollidable {
  GX_CLASS(Elevator, gx::GxSprite)
 public:
  static constexpr double RISE_SPEED = -66;
  static constexpr double RISE_ACCELERATION = -100;
  static constexpr double RESPAWN_DELAY = 0.3;
  // Pixels between a player's feet and the top that still set it off.
  static constexpr double FEET_MARGIN = 2;

  void construct(double X = 0, double Y = 0);

  // Rests half a tile lower than the loader placed it.
  void doneSetup() override;
  // Back at rest, moving again, silent; the pole follows.
  void resetEnt() override;
  void update() override;
  // Crushes a player pressed between it and a solid ceiling.
  void onCollide(chr::qb::Quelbrand* player) override;
  void stopSound();
  void destroy() override;

  static void registerClass();

  // Resting y.
  double yBeforeFire = 0;
  // How far it rises, in pixels.
  double maxExtension = 48;
  // Rise at a constant speed instead of accelerating.
  bool constantSpeed = false;
  // The rise has started; it never starts again until a restart.
  bool fired = false;
  gx::Ref<gx::system::GxSound> sound;
  // The pole.
  gx::Ref<ElevatorSupport> s;

 private:
  void fireWhenStoodOn();
  void crush(chr::qb::Quelbrand* player);
};

}  // namespace game::ent
