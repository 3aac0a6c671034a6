#pragma once

#include "gx/input/gamepad/GxGamepadInputID.h"
#include "gx/input/gamepad/lists/GxBaseGamepadList.h"

namespace gx::input::gamepad::lists {

// The list's properties and the logical id each asks. The triggers ask the
// ids of the buttons their axes drive, not the analog trigger ids.
#define GX_GAMEPAD_BUTTON_LIST_PROPERTIES(V) \
  V(A, A)                                    \
  V(B, B)                                    \
  V(X, X)                                    \
  V(Y, Y)                                    \
  V(LEFT_SHOULDER, LEFT_SHOULDER)            \
  V(RIGHT_SHOULDER, RIGHT_SHOULDER)          \
  V(BACK, BACK)                              \
  V(START, START)                            \
  V(LEFT_STICK_CLICK, LEFT_STICK_CLICK)      \
  V(RIGHT_STICK_CLICK, RIGHT_STICK_CLICK)    \
  V(GUIDE, GUIDE)                            \
  V(DPAD_UP, DPAD_UP)                        \
  V(DPAD_DOWN, DPAD_DOWN)                    \
  V(DPAD_LEFT, DPAD_LEFT)                    \
  V(DPAD_RIGHT, DPAD_RIGHT)                  \
  V(LEFT_TRIGGER, LEFT_TRIGGER_FAKE)         \
  V(RIGHT_TRIGGER, RIGHT_TRIGGER_FAKE)       \
  V(EXTRA_0, EXTRA_0)                        \
  V(EXTRA_1, EXTRA_1)                        \
  V(EXTRA_2, EXTRA_2)                        \
  V(EXTRA_3, EXTRA_3)

// One input state of every logical button: gamepad->justPressed->get_A() is
// true in the one step in which A has just gone down.
class GxGamepadButtonList : public GxBaseGamepadList {
  GX_CLASS(GxGamepadButtonList, GxBaseGamepadList)
 public:
#define GX_GAMEPAD_BUTTON_GETTER(property, id) \
  bool get_##property() const {                \
    return check(GxGamepadInputID::id);        \
  }
  GX_GAMEPAD_BUTTON_LIST_PROPERTIES(GX_GAMEPAD_BUTTON_GETTER)
#undef GX_GAMEPAD_BUTTON_GETTER

  static void registerClass();
};

}  // namespace gx::input::gamepad::lists
