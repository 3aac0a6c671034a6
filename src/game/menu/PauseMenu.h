#pragma once

#include <cstdint>

#include "game/menu/Menu.h"

namespace game::menu {

// The pause screen of a level: the level's name over SELECT_LEVEL and
// RESUME. It freezes the timers, sounds and shakes; it resumes on RESUME,
// ESC, P or the controller's START, or leaves for the level selection.
class PauseMenu : public Menu {
  GX_CLASS(PauseMenu, Menu)
 public:
  // START is honoured only after this many updates: the press that opened
  // the screen may still read as new.
  static constexpr std::int32_t START_IGNORED_UPDATES = 8;
  static constexpr double LEAVE_TIME = 0.5;

  void construct(std::uint32_t bgColor = 0);
  void update() override;
  void create() override;
  void close() override;
  void destroy() override;

  void onResume();
  void onLvlSelect();
  void finish();

  static void registerClass();

  std::int32_t startBtnBugWorkAround = 0;
  double closeCountdown = LEAVE_TIME;
  bool closing = false;
  std::int32_t yOffset = 12;
  // A leave (resume or the level selection) has begun; later resume inputs
  // would start a second fade and close the screen twice.
  bool leaving = false;

 private:
  bool resumeRequested() const;
  void resumeAfterFade();
};

}  // namespace game::menu
