/*
 * Works out the size of one split-screen view from the window's size, fixing one side first and
 * deriving the other from the game's own ratio.
 */
#include "game/util/MultiScaleMode.h"

#include <cmath>

#include "gx/GxGWorld.h"
#include "runtime/ClassBuilder.h"

namespace game::util {

void MultiScaleMode::construct(std::int32_t count) {
  players = count;
  BaseScaleMode::construct();
}

void MultiScaleMode::updateGameSize(std::int32_t width, std::int32_t height) {
  // Both heights are divisors below; without a positive one the last size stays.
  if (height <= 0 || gx::GxG::height <= 0) return;
  const double ratio = static_cast<double>(gx::GxG::width) / gx::GxG::height;
  const double aspect = static_cast<double>(width) / height;
  const bool two = players <= 2;
  // Window aspects below which the views are laid out by the window's width.
  const double threshold = two ? 40.0 / 31.0 : 81.0 / 31.0;
  if (threshold > aspect) {
    // Three players in a 1000 x 600 window: 1.67 is below 2.61, so a view is 492 wide.
    gameSize->x = two ? width : width * 0.5 - 8;
    gameSize->y = std::floor(gameSize->x / ratio);
  } else {
    gameSize->y = height * 0.5 - 8;
    gameSize->x = std::floor(gameSize->y * ratio);
  }
}

void MultiScaleMode::registerClass() {
  gx::ClassBuilder<MultiScaleMode>("util.MultiScaleMode")
      .extends<gx::system::scaleModes::BaseScaleMode>()
      .constructor<std::int32_t>()
      .field("players", &MultiScaleMode::players);
}

}  // namespace game::util
