/*
 * Moves the points of a star field in a straight line, each at its own speed, and leaves the
 * painting to the base class. construct needs the base's points to exist before setStarSpeed can
 * give them speeds. A null starVelocityOffset, as after destroy, stops the drift.
 */
#include "gx/addons/GxStarField2D.h"

#include "gx/GxGTime.h"
#include "gx/util/GxDestroyUtil.h"
#include "runtime/ClassBuilder.h"
#include "runtime/Ref.h"

namespace gx::addons {

void GxStarField2D::construct(std::int32_t x, std::int32_t y, std::int32_t width,
                              std::int32_t height, std::int32_t starAmount) {
  GxStarField::construct(x, y, width, height, starAmount);
  starVelocityOffset = util::GxPoint::get(-1, 0);
  _depthColors =
      depthColors(5, static_cast<std::int32_t>(0xFF585858), static_cast<std::int32_t>(0xFFF4F4F4));
  setStarSpeed(100, 400);
}

void GxStarField2D::destroy() {
  starVelocityOffset = util::GxDestroyUtil::put(starVelocityOffset);
  GxStarField::destroy();
}

void GxStarField2D::update() {
  if (starVelocityOffset) {
    const double w = get_width(), h = get_height();
    const double ox = starVelocityOffset->x, oy = starVelocityOffset->y;
    for (const Ref<GxStar>& star : _stars) {
      // With offset -1, speed 200 and 0.02 seconds elapsed, x falls by 4.
      star->x += ox * star->speed * GxG::elapsed;
      star->y += oy * star->speed * GxG::elapsed;
      // A point past an edge lands exactly on the opposite one, and the overshoot is dropped.
      if (star->x > w)
        star->x = 0;
      else if (star->x < 0)
        star->x = w;
      if (star->y > h)
        star->y = 0;
      else if (star->y < 0)
        star->y = h;
    }
  }
  GxStarField::update();
}

void GxStarField2D::registerClass() {
  ClassBuilder<GxStarField2D>("addons.GxStarField2D")
      .extends<GxStarField>()
      .constructor<std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t>(
          {0, 0, 0, 0, 300})
      .field("starVelocityOffset", &GxStarField2D::starVelocityOffset);
}

}  // namespace gx::addons
