#pragma once

#include <cstdint>

#include "game/menu/UIText.h"
#include "gx/GxSubState.h"

namespace gx {
class GxSprite;
}

namespace game::menu {

// Shown when a game controller was unplugged, over the deepest open state:
// a dimmed backdrop, the unplugged controller and a return icon. Holding a
// confirm input for 2 s starts a "3, 2, 1" countdown whose end closes it.
class GamePadPauseMenu : public gx::GxSubState {
  GX_CLASS(GamePadPauseMenu, gx::GxSubState)
 public:
  GamePadPauseMenu();
  ~GamePadPauseMenu() override;

  static constexpr std::uint32_t DIM_COLOR = 0xAB30346D;

  void construct(std::uint32_t bgColor = 0);
  void update() override;
  void create() override;
  void close() override;

  static void registerClass();

  gx::Ref<gx::GxSprite> bg;
  gx::Ref<gx::GxSprite> gamePadIcon;
  gx::Ref<gx::GxSprite> returnIcon;
  gx::Ref<gx::GxSprite> resumeIcon;
  gx::Ref<UIText> countdownLabel;
  double returnTimer = 0;
  double returnTimerMax = 2;
  double countdownTimer = 0;
  double countdownMax = 3;
  bool parentStateBackupUpdate = false;
  bool parentStateBackupDraw = false;
  std::int32_t waitForNumPads = 9999;
  // What this screen froze itself, so that it thaws only that.
  bool froze = false;

 private:
  static bool confirmHeld();
  void tiltIcons();
  void countDown();
  void showIcons(bool enough);
};

}  // namespace game::menu
