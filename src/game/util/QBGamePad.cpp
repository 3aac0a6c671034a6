/*
 * Answers what the player is asking for from a controller's button lists and stick axes. The brake
 * predicates compare the sticks with plain zero, so the controller's dead zone decides what counts
 * as a push. The menu axes set that dead zone on the controller before they read it, which is the
 * one thing this code changes.
 */
#include "game/util/QBGamePad.h"

#include <cmath>
#include <initializer_list>

namespace game::util {

using gx::input::gamepad::GxGamepadDeadZoneMode;
using ID = gx::input::gamepad::GxGamepadInputID;

namespace {

double leftX(QBGamePad::GxGamepad* pad) {
  return pad->getXAxis(ID::LEFT_ANALOG_STICK);
}
double rightX(QBGamePad::GxGamepad* pad) {
  return pad->getXAxis(ID::RIGHT_ANALOG_STICK);
}
double leftY(QBGamePad::GxGamepad* pad) {
  return pad->getYAxis(ID::LEFT_ANALOG_STICK);
}
double rightY(QBGamePad::GxGamepad* pad) {
  return pad->getYAxis(ID::RIGHT_ANALOG_STICK);
}

// Whether the list's state holds for any of the buttons.
bool any(const gx::input::gamepad::lists::GxGamepadButtonList& list,
         std::initializer_list<std::int32_t> ids) {
  for (std::int32_t id : ids)
    if (list.check(id)) return true;
  return false;
}

// The stick value further from the centre; the right stick's on a tie.
double stronger(double left, double right) {
  // Sizes are compared but the sign is kept: -0.8 and 0.6 give -0.8.
  return std::abs(left) > std::abs(right) ? left : right;
}

void useMenuDeadZone(QBGamePad::GxGamepad* pad) {
  pad->deadZoneMode = GxGamepadDeadZoneMode::CIRCULAR;
  pad->set_deadZone(QBGamePad::MENU_DEAD_ZONE);
}

}  // namespace

bool QBGamePad::btnJump(GxGamepad* pad) {
  return any(*pad->justPressed, {ID::A, ID::B, ID::X, ID::Y});
}

bool QBGamePad::btnStopLeft(GxGamepad* pad) {
  // Each stick is tested by itself, so one pushed left and the other right make both this and
  // btnStopRight true.
  return pad->pressed->check(ID::DPAD_LEFT) || leftX(pad) < 0 || rightX(pad) < 0;
}

bool QBGamePad::btnStopRight(GxGamepad* pad) {
  return pad->pressed->check(ID::DPAD_RIGHT) || leftX(pad) > 0 || rightX(pad) > 0;
}

bool QBGamePad::restartBtn(GxGamepad* pad) {
  // Down is positive on the stick axes. The comparison is strict: 0.95 does not restart, 0.96
  // does.
  return pad->pressed->check(ID::DPAD_DOWN) || leftY(pad) > RESTART_STICK_Y ||
         rightY(pad) > RESTART_STICK_Y;
}

bool QBGamePad::startBtn(GxGamepad* pad) {
  return pad->justPressed->check(ID::START);
}

bool QBGamePad::startBtn_pressed(GxGamepad* pad) {
  return pad->pressed->check(ID::START);
}

bool QBGamePad::menuOkBtn_justPressed(GxGamepad* pad) {
  return any(*pad->justPressed, {ID::A, ID::X});
}

bool QBGamePad::menuOkBtn_justReleased(GxGamepad* pad) {
  return any(*pad->justReleased, {ID::A, ID::X});
}

bool QBGamePad::menuOkBtn_pressed(GxGamepad* pad) {
  return any(*pad->pressed, {ID::A, ID::X});
}

double QBGamePad::menuAxisX(GxGamepad* pad) {
  // Comes before the d-pad tests, so the dead zone changes even when no stick is read.
  useMenuDeadZone(pad);
  // The d-pad overrides the sticks with a full step, and left wins if both directions are held.
  if (pad->pressed->check(ID::DPAD_LEFT)) return -1;
  if (pad->pressed->check(ID::DPAD_RIGHT)) return 1;
  return stronger(leftX(pad), rightX(pad));
}

double QBGamePad::menuAxisY(GxGamepad* pad) {
  useMenuDeadZone(pad);
  if (pad->pressed->check(ID::DPAD_DOWN)) return 1;
  if (pad->pressed->check(ID::DPAD_UP)) return -1;
  return stronger(leftY(pad), rightY(pad));
}

}  // namespace game::util
