/*
 * Places each point from its angle and distance factor around center on every update, so x and y
 * are results here and not running state. A point that leaves the field gets a new angle and a new
 * speed from the range kept by setStarSpeed. With center null the points stand still.
 */
#include "gx/addons/GxStarField3D.h"

#include <cmath>

#include "gx/GxGTime.h"
#include "gx/util/GxDestroyUtil.h"
#include "gx/util/GxRandom.h"
#include "runtime/ClassBuilder.h"
#include "runtime/Ref.h"

namespace gx::addons {

void GxStarField3D::construct(std::int32_t x, std::int32_t y, std::int32_t width,
                              std::int32_t height, std::int32_t starAmount) {
  GxStarField::construct(x, y, width, height, starAmount);
  center = util::GxPoint::get(get_width() * 0.5, get_height() * 0.5);
  _depthColors = depthColors(300, static_cast<std::int32_t>(0xFF292929),
                             static_cast<std::int32_t>(0xFFFFFFFF));
  setStarSpeed(0, 200);
}

void GxStarField3D::destroy() {
  center = util::GxDestroyUtil::put(center);
  GxStarField::destroy();
}

void GxStarField3D::update() {
  if (center) {
    const double w = get_width(), h = get_height();
    for (const Ref<GxStar>& star : _stars) {
      // The growth is per update, not per second: ten updates take a factor of 1 to about 2.59.
      star->d *= 1.1;
      // With a factor of 10, speed 100 and 0.02 seconds elapsed, the point lies 20 pixels from
      // center.
      star->x = center->x + std::cos(star->r) * star->d * star->speed * GxG::elapsed;
      star->y = center->y + std::sin(star->r) * star->d * star->speed * GxG::elapsed;
      if (star->x < 0 || star->x > w || star->y < 0 || star->y > h) {
        star->d = 1;
        star->r = util::GxRandom::nextFloat() * M_PI * 2;
        star->x = 0;
        star->y = 0;
        star->speed = util::GxRandom::floatRanged(_minSpeed, _maxSpeed);
      }
    }
  }
  GxStarField::update();
}

void GxStarField3D::registerClass() {
  ClassBuilder<GxStarField3D>("addons.GxStarField3D")
      .extends<GxStarField>()
      .constructor<std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t>(
          {0, 0, 0, 0, 300})
      .field("center", &GxStarField3D::center);
}

}  // namespace gx::addons
