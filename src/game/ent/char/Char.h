#pragma once

#include "game/ent/Entity.h"
#include "gx/GxSprite.h"
#include "gx/util/GxPoint.h"

namespace game::ent::chr {

// The base of every character (the hero and the orc): a sprite that the
// loader sets up, the play state resets and settles after collisions, and
// hazards kill. Subclasses run their FSM in update.
class Char : public gx::GxSprite, public virtual Entity {
  GX_CLASS(Char, gx::GxSprite)
 public:
  // A sprite at (X, Y) without a graphic.
  void construct(double X = 0, double Y = 0);

  void doneSetup() override {}
  // Back to alive and unburnt.
  void resetEnt() override;
  // Kills the character: seconds until respawn, camera shake, the body's
  // velocity and drag from then on (null: unchanged). The base cannot be
  // killed.
  virtual void die(double respawnDelay = 1.0, double shake = 0.02,
                   gx::Ref<gx::util::GxPoint> impulse = nullptr,
                   gx::Ref<gx::util::GxPoint> drag = nullptr);
  // Once a frame, after the collision passes of the play state.
  virtual void updateAfterCollisions() {}

  static void registerClass();

  // Alive and subject to hazards; false while dead, teleporting and the like.
  bool affected = true;
  // Died by burning; the corpse marker shows it.
  bool burnt = false;
  // Vertical velocity of a jump in pixels a second (negative is up).
  double jumpVel = 0;
};

}  // namespace game::ent::chr
