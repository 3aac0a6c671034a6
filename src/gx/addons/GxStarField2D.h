#pragma once

#include <cstdint>

#include "gx/addons/GxStarField.h"
#include "gx/util/GxPoint.h"

namespace gx::addons {

// A star field whose points drift in one direction (starVelocityOffset
// times each point's speed) and wrap to the opposite edge when they leave
// the field. Defaults: drift to the left, five grey depth colours, speeds
// 100 to 400.
class GxStarField2D : public GxStarField {
  GX_CLASS(GxStarField2D, GxStarField)
 public:
  void construct(std::int32_t x = 0, std::int32_t y = 0, std::int32_t width = 0,
                 std::int32_t height = 0, std::int32_t starAmount = 300);
  void destroy() override;
  void update() override;

  static void registerClass();

  Ref<util::GxPoint> starVelocityOffset;
};

}  // namespace gx::addons
