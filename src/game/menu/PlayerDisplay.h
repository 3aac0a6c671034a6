#pragma once

#include <cstdint>
#include <functional>

#include "game/menu/multi/PlayerSetup.h"
#include "gx/GxSprite.h"

namespace game::menu {

// A player of the results scene: runs in from the left to its podium, stops
// there and idles, with footsteps while it runs.
class PlayerDisplay : public gx::GxSprite {
  GX_CLASS(PlayerDisplay, gx::GxSprite)
 public:
  void construct(gx::Ref<multi::PlayerSetup> setup = nullptr,
                 std::function<void()> onDone = nullptr);
  void update() override;

  static void registerClass();

  // The centre x of its podium.
  double limit = 0;
  std::function<void()> onDone;
  std::int32_t stepFrames = 0;
};

}  // namespace game::menu
