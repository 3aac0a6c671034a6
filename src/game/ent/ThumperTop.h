#pragma once

#include <string>

#include "game/ent/EntityCollidable.h"
#include "game/ent/EntityPauseable.h"
#include "gx/GxSprite.h"
#include "gx/tweens/GxTween.h"
#include "gx/util/GxTimer.h"

namespace game::ent {

// The moving head of a thumper. A ping-pong tween drops it from initialY to
// targetY in 1 s (slow at first, fastest at the impact) and raises it again,
// resting loopDelay at each end; each landing shakes the views that show it,
// throws dust and sounds, and the machinery sounds as it starts to rise. A
// player squeezed between the falling head and the floor is crushed and
// squashed; in single play the head then stops on the body until the level
// restarts.
class ThumperTop : public gx::GxSprite, public virtual EntityCollidable, public EntityPauseable {
  GX_CLASS(ThumperTop, gx::GxSprite)
 public:
  static constexpr double DROP = 32;
  static constexpr double FALL_TIME = 1;
  static constexpr double HALT_ABOVE = 6;
  static constexpr double HALT_TIME = 0.3;
  static constexpr double PLAYER_HEIGHT = 20;
  static constexpr double SINGLE_SQUASH_FLOOR = 0.2;
  static constexpr double MULTI_SQUASH_FLOOR = 0.8;

  // X, Y: the base's position; the head rests DROP px above the base.
  void construct(double X, double Y, double startDelay, double loopDelay, bool extraWidth);
  void destroy() override;

  virtual std::string getAsset() const;
  void doneSetup() override {}
  // Back to the top, the cycle restarted (its tween waits for the next update).
  void resetEnt() override;
  void onPause() override;
  // Runs only while no screen is open over the play state.
  void update() override;
  void onCollide(chr::qb::Quelbrand* player) override;
  void tweenCB_posY(double value);
  // End of every leg; an odd count means the head has just landed.
  void onTweenDone(gx::tweens::GxTween* tween);

  static void registerClass();

  double initialY = 0;
  double targetY = 0;
  gx::Ref<gx::tweens::GxTween> tween;
  gx::Ref<gx::util::GxTimer> machinerySoundTimer;
  double startDelay = 0;
  double loopDelay = 0;
  // The head has been stopped on a crushed player.
  bool crushed = false;

 private:
  void cancelTimers();
  void squash(chr::qb::Quelbrand* p);
  void haltOnBody();
};

}  // namespace game::ent
