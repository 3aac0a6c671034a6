#pragma once

#include <cstdint>

#include "gx/addons/GxStarField.h"
#include "gx/util/GxPoint.h"

namespace gx::addons {

// A star field whose points fly outward from center, faster every frame
// (the distance factor grows by a tenth per update), and start again from
// the centre with a new angle and speed once they leave the field.
class GxStarField3D : public GxStarField {
  GX_CLASS(GxStarField3D, GxStarField)
 public:
  void construct(std::int32_t x = 0, std::int32_t y = 0, std::int32_t width = 0,
                 std::int32_t height = 0, std::int32_t starAmount = 300);
  void destroy() override;
  void update() override;

  static void registerClass();

  Ref<util::GxPoint> center;
};

}  // namespace gx::addons
