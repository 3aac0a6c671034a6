#pragma once

#include <cstdint>

#include "gx/GxSubState.h"

namespace gx::util {
class GxTimer;
}

namespace game::menu {

// Opens every level: points the cameras at the boss (when there is one),
// eases the darkness to the level's own, slides the camera in from below in
// single player and then hands over to the look-around screen over the same
// play state. It draws nothing itself.
class LevelIntroState : public gx::GxSubState {
  GX_CLASS(LevelIntroState, gx::GxSubState)
 public:
  void construct(std::uint32_t bgColor = 0) { GxSubState::construct(bgColor); }
  void create() override;
  void finish(gx::util::GxTimer* timer);

  // Every player's camera on the last boss's focus point, 5 px above the
  // view's centre, following nobody; nothing without a boss.
  static void focusOnBoss();

  static void registerClass();
};

}  // namespace game::menu
