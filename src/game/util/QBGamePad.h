#pragma once

#include "gx/input/gamepad/GxGamepad.h"

namespace game::util {

// The game's controller layout, in one place: any face button jumps, left
// or right on the d-pad or either stick brakes, d-pad down or a stick pushed
// almost fully down restarts, START pauses, A or X confirms in menus, and
// the menus move along axes built from the d-pad and both sticks. Every
// predicate takes a controller that is not null.
//
// Button lists match states exactly: "pressed" is false on the step of the
// press itself, so the held predicates answer from the next step on.
class QBGamePad {
 public:
  QBGamePad() = delete;

  using GxGamepad = gx::input::gamepad::GxGamepad;

  static bool btnJump(GxGamepad* pad);
  static bool btnStopLeft(GxGamepad* pad);
  static bool btnStopRight(GxGamepad* pad);
  static bool restartBtn(GxGamepad* pad);
  static bool startBtn(GxGamepad* pad);
  static bool startBtn_pressed(GxGamepad* pad);
  static bool menuOkBtn_justPressed(GxGamepad* pad);
  static bool menuOkBtn_justReleased(GxGamepad* pad);
  static bool menuOkBtn_pressed(GxGamepad* pad);
  // -1 to 1. Reading a menu axis gives the controller a circular dead zone
  // of 0.5 for good: from then on the gameplay predicates read its sticks
  // through it too.
  static double menuAxisX(GxGamepad* pad);
  static double menuAxisY(GxGamepad* pad);

  // How far down a stick must be pushed to restart.
  static constexpr double RESTART_STICK_Y = 0.95;
  static constexpr double MENU_DEAD_ZONE = 0.5;
};

}  // namespace game::util
