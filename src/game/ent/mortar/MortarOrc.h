#pragma once

#include "game/ent/Boss.h"
#include "game/ent/Entity.h"
#include "game/ent/mortar/Mortar.h"
#include "gx/GxSprite.h"
#include "gx/util/GxTimer.h"

namespace game::ent::mortar {

// The mortar boss: an orc behind a fence firing its cannon at the nearest
// player on a quickening timer (1.5 s, then 0.1 s less each shot down to
// 1.2 s). In single play the first player shakes its head once per level as
// the fight opens. Once a player reaches the exit, the pending interval runs
// out and the orc switches to a fixed -45 degree volley every 4 s.
class MortarOrc : public gx::GxSprite, public virtual Entity, public Boss {
  GX_CLASS(MortarOrc, gx::GxSprite)
 public:
  static constexpr double FIRST_INTERVAL = 1.5;
  static constexpr double SHORTEST_INTERVAL = 1.2;
  static constexpr double SPEED_UP = 0.1;
  static constexpr double VOLLEY_INTERVAL = 4;
  static constexpr double VOLLEY_ANGLE = -45;
  static constexpr double AIM_TIME = 0.25;
  static constexpr double FLIGHT_TIME = 0.5;

  void construct(double X = 0, double Y = 0);
  void destroy() override;

  // Joins the level with its flames, its cannon and the cannon's base.
  void doneSetup() override;
  void resetEnt() override;
  gx::Ref<gx::util::GxPoint> getFocusPoint() override;
  void playerTeleported(std::int32_t count, bool final = false) override;
  void update() override;

  // The fire timer's callbacks.
  void shoot(gx::util::GxTimer* timer);
  void startVolley(gx::util::GxTimer* timer);
  void volleyShot(gx::util::GxTimer* timer);

  static void registerClass();

  bool shakedHead = false;
  gx::Ref<Mortar> mortar;
  gx::Ref<gx::util::GxTimer> fireTimer;
  bool fireSet = false;

 private:
  void startFire();
  void introduce();
  void cancelFire();
};

}  // namespace game::ent::mortar
