#pragma once

#include "game/ent/EntityCollidable.h"
#include "gx/GxSprite.h"
#include "gx/system/GxSound.h"
#include "gx/util/GxPoint.h"

namespace game::ent {

// A solid ledge that waits for a player to land on it, then slides once,
// deltax pixels sideways at speedx pixels a second, and stops for good
// until the level restarts. A player in contact with it counts as riding a
// moving platform for the next updates.
class Platform : public gx::GxSprite, public virtual EntityCollidable {
  GX_CLASS(Platform, gx::GxSprite)
 public:
  // Updates during which a contact carries the player.
  static constexpr std::int32_t CARRY_UPDATES = 16;

  void construct(double X = 0, double Y = 0);

  // The start of the slide is where the loader put it.
  void doneSetup() override;
  // Back at the start, still and silent.
  void resetEnt() override;
  // Stops at the end of the slide, then moves.
  void update() override;
  void onCollide(chr::qb::Quelbrand* player) override;
  void stopSound();
  void destroy() override;

  static void registerClass();

  // Slide speed in pixels a second.
  double speedx = 960;
  // Signed slide distance in pixels; negative slides left.
  double deltax = 0;
  gx::Ref<gx::util::GxPoint> initPos;
  // The slide has started.
  bool fired = false;
  gx::Ref<gx::system::GxSound> sound;
};

}  // namespace game::ent
