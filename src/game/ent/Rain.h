#pragma once

#include "gx/addons/GxStarField2D.h"

namespace game::ent {

// The rain of a rainy level: fifty light-blue streaks falling over the whole
// screen at 60 % opacity, fixed on the screen. In single play they slant
// against the hero's running direction.
class Rain : public gx::addons::GxStarField2D {
  GX_CLASS(Rain, gx::addons::GxStarField2D)
 public:
  // A rain layer exists in the running level.
  static inline bool isRaining = false;

  void construct();
  // The slant, then the fall.
  void update() override;
  void destroy() override;

  // The weather's slant against the first player's run, in single play
  // only: drift = -(velocity.x / maxVelocity.x), at most 1, times 0.5.
  static void applyDrift(gx::addons::GxStarField2D& field);

  static void registerClass();
  // Program start (tests).
  static void initStatics() { isRaining = false; }
};

}  // namespace game::ent
