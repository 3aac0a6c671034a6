#pragma once

#include "game/ent/Entity.h"
#include "gx/GxSprite.h"

namespace game::ent {

namespace chr {
class Char;
}

// A lever lying flat on the floor: a living character standing on it is
// flung sideways at 400 pixels a second, to the right or with left to the
// left, and upwards, while the lever swings up about one end to upright.
class Booster : public gx::GxSprite, public virtual Entity {
  GX_CLASS(Booster, gx::GxSprite)
 public:
  static constexpr double THROW_SPEED = 400;
  // Degrees a second the lever swings up.
  static constexpr double SWING = 1024;
  static constexpr double UPRIGHT = 90;

  void construct(double X = 0, double Y = 0);

  // A left booster pivots on its other end, mirrored.
  void doneSetup() override;
  // The lever lies flat again.
  void resetEnt() override;
  void update() override;

  static void registerClass();

  // Has thrown a character since the last restart.
  bool fired = false;
  // Throws to the left.
  bool left = false;

 private:
  void fling(chr::Char* character);
};

}  // namespace game::ent
