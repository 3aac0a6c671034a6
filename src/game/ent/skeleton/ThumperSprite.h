#pragma once

#include "game/ent/EntityCollidable.h"
#include "game/ent/EntityPauseable.h"
#include "gx/GxSprite.h"
#include "gx/tweens/GxTween.h"

namespace game::ent::skeleton {

// A striking part of the skull boss: rests at initialY and, when its script
// says so, slams down to targetY, rests there and comes back (or stays down
// for a one-shot). Arriving shakes the views, throws dust and thuds; a
// player squeezed under it is crushed.
class ThumperSprite : public gx::GxSprite, public virtual EntityCollidable, public EntityPauseable {
  GX_CLASS(ThumperSprite, gx::GxSprite)
 public:
  static constexpr double RETURN_TIME = 0.5;
  static constexpr double SETTLE_ABOVE = 6;
  static constexpr double SETTLE_TIME = 0.3;

  void construct(double X = 0, double Y = 0);
  // The tween calls back into this part: it goes with it.
  void destroy() override;

  void doneSetup() override { resetEnt(); }
  void resetEnt() override;
  virtual void shoot(double length = 1, double delay = 0, bool oneShot = false);
  void reload(double time = 1);
  // Settles just above the slam height on a crushed single player.
  void crush();
  void onCollide(chr::qb::Quelbrand* player) override;
  virtual void onTweenDone(gx::tweens::GxTween* done);
  void onPause() override;
  bool set_active(bool value) override;
  void update() override;
  void tweenCB_posY(double value) { set_y(value); }

  static void registerClass();

  double initialY = 0;
  double targetY = 0;
  gx::Ref<gx::tweens::GxTween> tween;
  bool crushed = false;
  bool paused = false;

 protected:
  // The slam's curve; the jaw's bite is linear.
  virtual bool slamsLinear() const { return false; }
  void dropTween();

 private:
  void squash(chr::qb::Quelbrand* p);
};

}  // namespace game::ent::skeleton
