/*
 * Chooses a whole-number magnification for gameSize; the inherited onMeasure then scales and
 * centres the game.
 */
#include "gx/system/scaleModes/PixelPerfectScaleMode.h"

#include <algorithm>
#include <cmath>

#include "gx/GxGWorld.h"
#include "runtime/ClassBuilder.h"
#include "runtime/Num.h"

namespace gx::system::scaleModes {

void PixelPerfectScaleMode::updateGameSize(std::int32_t width, std::int32_t height) {
  // A 320 by 240 game in a 1000 by 700 window has ratios 3.125 and about 2.9, so z is 2 and
  // gameSize 640 by 480.
  std::int32_t z = toInt(std::floor(std::min(static_cast<double>(width) / GxG::width,
                                             static_cast<double>(height) / GxG::height)));
  if (z < 1) z = 1;
  gameSize->set(GxG::width * z, GxG::height * z);
}

void PixelPerfectScaleMode::registerClass() {
  ClassBuilder<PixelPerfectScaleMode>("gx.system.scaleModes.PixelPerfectScaleMode")
      .extends<BaseScaleMode>()
      .constructor<>();
}

}  // namespace gx::system::scaleModes
