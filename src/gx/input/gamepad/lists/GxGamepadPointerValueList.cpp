/*
 * Reads the pointer position of one gamepad. X and Y each pass their own id to getAxis, which asks
 * get_isSupported first and goes to the gamepad only when that holds; otherwise the answer is 0.
 */
#include "gx/input/gamepad/lists/GxGamepadPointerValueList.h"

#include "gx/input/gamepad/GxGamepad.h"
#include "runtime/ClassBuilder.h"

namespace gx::input::gamepad::lists {

bool GxGamepadPointerValueList::get_isSupported() const {
  // The null test comes first because gamepad is cleared when the gamepad goes; a gamepad that is
  // present must have a mapping.
  return gamepad && gamepad->mapping->supportsPointer;
}

double GxGamepadPointerValueList::getAxis(std::int32_t id) const {
  return get_isSupported() ? gamepad->getAxis(id) : 0;
}

double GxGamepadPointerValueList::get_X() const {
  return getAxis(GxGamepadInputID::POINTER_X);
}

double GxGamepadPointerValueList::get_Y() const {
  return getAxis(GxGamepadInputID::POINTER_Y);
}

void GxGamepadPointerValueList::registerClass() {
  using Self = GxGamepadPointerValueList;
  ClassBuilder<Self>("gx.input.gamepad.lists.GxGamepadPointerValueList")
      .constructor<GxGamepad*>()
      .field("gamepad", &Self::gamepad)
      .accessor("isSupported", &Self::get_isSupported, nullptr)
      .accessor("X", &Self::get_X, nullptr)
      .accessor("Y", &Self::get_Y, nullptr)
      .method("getAxis", &Self::getAxis);
}

}  // namespace gx::input::gamepad::lists
