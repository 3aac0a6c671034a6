#pragma once

#include <cstdint>

#include "gx/GxSprite.h"

namespace game::menu {

class WinElevator;

// The brown pole under a results podium, stretched down to the ground as
// the podium rises.
class WinElevatorSupport : public gx::GxSprite {
  GX_CLASS(WinElevatorSupport, gx::GxSprite)
 public:
  void construct(WinElevator* parent = nullptr);
  void update() override;
  void updateFromParent();
  void resetEnt() {}

  static void registerClass();

  // The podium, which owns this pole through the scene.
  WinElevator* parent = nullptr;
  std::int32_t newHeight = 0;
};

}  // namespace game::menu
