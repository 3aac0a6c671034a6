/*
 * Chooses a gameSize with the game's proportions; the inherited onMeasure centres it.
 */
#include "gx/system/scaleModes/RatioScaleMode.h"

#include <cmath>

#include "gx/GxGWorld.h"
#include "runtime/ClassBuilder.h"
#include "runtime/Num.h"

namespace gx::system::scaleModes {

void RatioScaleMode::updateGameSize(std::int32_t width, std::int32_t height) {
  const double ratio = static_cast<double>(GxG::width) / GxG::height;
  const double realRatio = static_cast<double>(width) / height;
  // The tighter side is filled. A 2:1 game in a 1000 by 800 window becomes 1000 by 500; in a 1000
  // by 400 window it becomes 800 by 400.
  if (ratio > realRatio) {
    gameSize->x = width;
    gameSize->y = toInt(std::floor(gameSize->x / ratio));
  } else {
    gameSize->y = height;
    gameSize->x = toInt(std::floor(gameSize->y * ratio));
  }
}

void RatioScaleMode::registerClass() {
  ClassBuilder<RatioScaleMode>("gx.system.scaleModes.RatioScaleMode")
      .extends<BaseScaleMode>()
      .constructor<>();
}

}  // namespace gx::system::scaleModes
