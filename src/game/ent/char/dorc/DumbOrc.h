#pragma once

#include <cstdint>

#include "game/ent/EntityCollidable.h"
#include "game/ent/char/Char.h"
#include "game/ent/char/FSM.h"
#include "gx/util/GxPoint.h"

namespace game::ent::chr::dorc {

// The walking enemy: it stands idle until some player stands on the floor
// level with its own feet (anywhere in the level), growls, and after a
// one-second alert (none with quickreact) runs to the left for good. A
// player it touches is knocked over and killed; traps that kill every
// character kill it too. It comes back to its start at each level restart.
class DumbOrc : public Char, public virtual EntityCollidable {
  GX_CLASS(DumbOrc, Char)
 public:
  static constexpr std::int32_t FRAME_SIZE = 24;
  static constexpr double HITBOX_WIDTH = 14;
  static constexpr double HITBOX_HEIGHT = 21;
  static constexpr double GRAVITY = 1250;
  static constexpr double MAX_RUN_SPEED = 200;
  static constexpr double RUN_DRAG = 1600;
  static constexpr double JUMP_VELOCITY = -325;
  static constexpr std::int32_t RUN_ACCEL = 500;

  void construct(double X = 0, double Y = 0);
  void destroy() override;

  void setAnim();
  void setPhys();
  // Records the start position.
  void doneSetup() override;
  // Idle at the start position, physics and look restored, colliding again.
  void resetEnt() override;
  // Only the impulse counts: the orc takes it as its velocity once.
  void die(double respawnDelay = 1.0, double shake = 0.02,
           gx::Ref<gx::util::GxPoint> impulse = nullptr,
           gx::Ref<gx::util::GxPoint> drag = nullptr) override;
  void updateAfterCollisions() override;
  void update() override;
  // Pushes the player left, and knocks an affected one over dead.
  void onCollide(qb::Quelbrand* player) override;

  static void registerClass();

  gx::Ref<FSM> fsm;
  gx::Ref<gx::util::GxPoint> initPos;
  // Skip the alert before running.
  bool quickreact = false;
  // Running acceleration (px/s²), also the push given to a touched player.
  std::int32_t runAccel = RUN_ACCEL;

 private:
  bool inToCollide() const;
};

}  // namespace game::ent::chr::dorc
