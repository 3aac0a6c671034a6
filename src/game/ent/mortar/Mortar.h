#pragma once

#include <optional>

#include "game/ent/Entity.h"
#include "game/ent/mortar/AmmoGroup.h"
#include "gx/GxSprite.h"
#include "gx/tweens/GxTween.h"
#include "gx/util/GxPoint.h"

namespace game::ent::mortar {

// The boss's cannon. Its (x, y) is the barrel's pivot; angle 0 points
// straight up, negative angles lean left. An aimed shot leads the nearest
// player, marks the landing point, turns the barrel and fires once turned.
class Mortar : public gx::GxSprite, public virtual Entity {
  GX_CLASS(Mortar, gx::GxSprite)
 public:
  static constexpr double GRAVITY = 1250;
  static constexpr double FIXED_SPEED = 700;
  // The farthest right of the pivot an aimed shell may land.
  static constexpr double MAX_RIGHT = 32;

  // What an aimed shot was worked out to be.
  struct Aim {
    gx::Ref<gx::util::GxPoint> target;
    double vx = 0;
    double vy = 0;
    double angle = 0;
  };

  void construct(double X, double Y);
  void destroy() override;
  void doneSetup() override {}
  // A turn in progress stops: no shell leaves after a restart.
  void resetEnt() override;

  // The aim at the nearest player (null when there is none).
  std::optional<Aim> aimAt(double aimTime, double flightTime) const;
  void fire(double aimTime, double flightTime);
  void fireAtAngle(double time, double degrees);
  void fireNow(double vx, double vy);

  static void registerClass();

  gx::Ref<AmmoGroup> ammoGroup;
  gx::Ref<gx::tweens::GxTween> tween;

 private:
  void turnThenFire(double toAngle, double time, double vx, double vy);
};

}  // namespace game::ent::mortar
