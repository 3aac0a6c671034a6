#pragma once

#include "gx/group/GxGroup.h"

namespace game::ent {

// The band of clouds drifting left along the top of the screen behind a
// level or the menus. Built across the world's width; a cloud that has
// drifted far enough off the left comes back from beyond the right as a new
// random cloud. Its members are sprites (clouds) that the camera
// transitions carry along (Reg); members of other kinds are left alone.
class Clouds : public gx::group::GxGroup {
  GX_CLASS(Clouds, gx::group::GxGroup)
 public:
  // Clouds at most in one band: a world this wide (about 140 000 pixels)
  // is no real level, and the band must not grow with a huge map.
  static constexpr std::int32_t MAX_CLOUDS = 4096;

  // Fills the world bounds of this moment (up to MAX_CLOUDS clouds); yOffset
  // is added to every cloud's y.
  void construct(double yOffset = 0);
  // The clouds' motion, then the wrap-around.
  void update() override;

  static void registerClass();

  // 320 pixels left of the world's left edge.
  double leftLimit = 0;
  // 320 pixels right of the world's right edge.
  double rightLimit = 0;
};

}  // namespace game::ent
