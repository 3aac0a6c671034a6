#pragma once

#include "game/ent/EntityCollidable.h"
#include "gx/GxSprite.h"

namespace game::ent {

// A solid block that turns a player who runs into its side: the player
// leaves at full speed the other way, its camera's dead zone mirrored. A
// player on top of it is not turned. With notifyBoss each turn counts as a
// hit for the level's bosses.
class Switcher : public gx::GxSprite, public virtual EntityCollidable {
  GX_CLASS(Switcher, gx::GxSprite)
 public:
  static constexpr std::int32_t FRAME_WIDTH = 23;
  static constexpr std::int32_t FRAME_HEIGHT = 18;
  static constexpr double WIDTH = 18;
  static constexpr double OFFSET_X = 5;

  void construct(double X = 0, double Y = 0);
  void setAnim();
  // Mirrors the look when flipped.
  void doneSetup() override;
  void resetEnt() override {}
  void onCollide(chr::qb::Quelbrand* player) override;

  static void registerClass();

  // Shows the graphic mirrored; which way it turns a player stays the same.
  bool flipped = false;
  bool notifyBoss = false;
};

}  // namespace game::ent
