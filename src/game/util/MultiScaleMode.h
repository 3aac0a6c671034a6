#pragma once

#include <cstdint>

#include "gx/system/scaleModes/BaseScaleMode.h"

namespace game::util {

// The scale mode of split screen: one game view's size in window pixels
// follows the window's width or half its height, whichever the window's
// shape allows for the number of players, at the game's aspect ratio.
class MultiScaleMode : public gx::system::scaleModes::BaseScaleMode {
  GX_CLASS(MultiScaleMode, gx::system::scaleModes::BaseScaleMode)
 public:
  void construct(std::int32_t players);
  void updateGameSize(std::int32_t width, std::int32_t height) override;

  static void registerClass();

  std::int32_t players = 2;
};

}  // namespace game::util
