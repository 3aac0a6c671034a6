#pragma once

#include "gx/addons/GxStarField2D.h"

namespace game::ent {

// The snow of a snowy level: twenty flakes, pale blue-grey to white by
// speed, falling over the whole screen and fixed on it. In single play they
// drift against the hero's running direction, as the rain does.
class Snow : public gx::addons::GxStarField2D {
  GX_CLASS(Snow, gx::addons::GxStarField2D)
 public:
  void construct();
  // The drift, then the fall.
  void update() override;

  static void registerClass();
};

}  // namespace game::ent
