/*
 * Lays clouds side by side across the world's width and reuses those that drift out on the left.
 * update moves the members first and then tests their new positions, so the band keeps its size.
 */
#include "game/ent/Clouds.h"

#include <vector>

#include "game/ent/Cloud.h"
#include "gx/GxGWorld.h"
#include "gx/util/GxRandom.h"
#include "runtime/ClassBuilder.h"

namespace game::ent {

void Clouds::construct(double yOffset) {
  GxGroup::construct(0);
  const gx::util::GxRect& world = *gx::GxG::worldBounds;
  leftLimit = world.x - 320;
  rightLimit = world.width + world.x + 320;
  // The loop tests at its end, so even a world of no width gets one cloud.
  std::int32_t x = gx::toInt(world.x);
  do {
    auto cloud = gx::make<Cloud>();
    cloud->set_y(gx::util::GxRandom::intRanged(0, 4) + yOffset);
    cloud->set_x(x);
    x += gx::toInt(cloud->get_width()) + gx::util::GxRandom::intRanged(2, 4);
    add(cloud);
  } while (x <= world.x + world.width && length < MAX_CLOUDS);
}

void Clouds::update() {
  GxGroup::update();
  const std::vector<gx::Ref<gx::GxBasic>> clouds = members;
  for (const gx::Ref<gx::GxBasic>& member : clouds) {
    auto* cloud = dynamic_cast<Cloud*>(member.get());
    if (!cloud) continue;
    const double s = cloud->scrollFactor->x;
    // The limit is scaled by the cloud's own scroll factor: with leftLimit -320 and a factor of
    // 0.25, a cloud 32 wide is reused once its x is below -112.
    if (cloud->x - s * leftLimit + cloud->get_width() >= 0) continue;
    cloud->randomize();
    // Comes after randomize because it needs the new scroll factor.
    cloud->set_x(cloud->scrollFactor->x * rightLimit + 320);
  }
}

void Clouds::registerClass() {
  gx::ClassBuilder<Clouds>("ent.Clouds")
      .extends<gx::group::GxGroup>()
      .constructor<double>({0.0})
      .field("leftLimit", &Clouds::leftLimit)
      .field("rightLimit", &Clouds::rightLimit);
}

}  // namespace game::ent
