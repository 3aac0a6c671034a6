/*
 * Registers the star type with the runtime; the five constructor arguments leave out speed, which
 * stays 0 until it is assigned.
 */
#include "gx/addons/GxStar.h"
#include "runtime/ClassBuilder.h"

namespace gx::addons {

void GxStar::registerClass() {
  ClassBuilder<GxStar>("addons._GxStarField.GxStar")
      .constructor<std::int32_t, double, double, double, double>()
      .field("index", &GxStar::index)
      .field("x", &GxStar::x)
      .field("y", &GxStar::y)
      .field("d", &GxStar::d)
      .field("r", &GxStar::r)
      .field("speed", &GxStar::speed);
}

}  // namespace gx::addons
