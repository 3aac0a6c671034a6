#pragma once

#include <vector>

#include "game/ent/Portal.h"
#include "gx/util/GxTimer.h"

namespace game::ent::skeleton {

// The exit that ends the final fight: a player who reaches it stops beside
// it, the bosses hear of the final step, and three seconds later the player
// punches the wizard away; then the ending (one player) or the level-complete
// screen (several) follows.
class Wizard : public Portal {
  GX_CLASS(Wizard, Portal)
 public:
  static constexpr double PUNCH_DELAY = 3;
  static constexpr double KNOCK_SPEED = 100;
  static constexpr double FALL = 800;
  static constexpr double ENDING_DELAY = 4;
  static constexpr double MATCH_END_DELAY = 1.5;

  void construct(double X = 0, double Y = 0);
  void destroy() override;
  // The ending's pictures are read with the level, not when it opens.
  void doneSetup() override;
  void setAnim() override;
  void teleport(chr::qb::Quelbrand* player) override;
  void update() override;

  static void registerClass();

 private:
  void punch(chr::qb::Quelbrand* player);
  void openEnding();
  // The punches and endings waiting; cancelled with the wizard.
  std::vector<gx::Ref<gx::util::GxTimer>> timers;
};

}  // namespace game::ent::skeleton
