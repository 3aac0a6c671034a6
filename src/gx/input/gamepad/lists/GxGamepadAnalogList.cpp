/*
 * Builds a gamepad's three analog query lists and later clears their borrowed pointers to it. The
 * two state lists are of the same class and differ only in the input state they are given.
 */
#include "gx/input/gamepad/lists/GxGamepadAnalogList.h"

#include "gx/input/InputState.h"
#include "gx/input/gamepad/GxGamepad.h"
#include "runtime/ClassBuilder.h"

namespace gx::input::gamepad::lists {

void GxGamepadAnalogList::construct(GxGamepad* owner) {
  value = make<GxGamepadAnalogValueList>(owner);
  justMoved = make<GxGamepadAnalogStateList>(InputState::JUST_PRESSED, owner);
  justReleased = make<GxGamepadAnalogStateList>(InputState::JUST_RELEASED, owner);
}

// The lists themselves stay alive and lose only the pointer. construct must have run first, since
// all three are dereferenced here.
void GxGamepadAnalogList::forgetGamepad() {
  value->gamepad = nullptr;
  justMoved->gamepad = nullptr;
  justReleased->gamepad = nullptr;
}

void GxGamepadAnalogList::registerClass() {
  using Self = GxGamepadAnalogList;
  ClassBuilder<Self>("gx.input.gamepad.lists.GxGamepadAnalogList")
      .constructor<GxGamepad*>()
      .field("value", &Self::value)
      .field("justMoved", &Self::justMoved)
      .field("justReleased", &Self::justReleased);
}

}  // namespace gx::input::gamepad::lists
