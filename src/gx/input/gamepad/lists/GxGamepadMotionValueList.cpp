/*
 * Reads tilt values, gated by the mapping's supportsMotion flag. Both tilt getters go through
 * getAxis, which asks get_isSupported first.
 */
#include "gx/input/gamepad/lists/GxGamepadMotionValueList.h"

#include "gx/input/gamepad/GxGamepad.h"
#include "runtime/ClassBuilder.h"

namespace gx::input::gamepad::lists {

bool GxGamepadMotionValueList::get_isSupported() const {
  return gamepad && gamepad->mapping->supportsMotion;
}

// The support test also covers a null gamepad, so the pointer can be used in the first branch. The
// gate applies to whatever id is passed: even a trigger id reads 0 on a model without motion.
double GxGamepadMotionValueList::getAxis(std::int32_t id) const {
  return get_isSupported() ? gamepad->getAxis(id) : 0;
}

double GxGamepadMotionValueList::get_TILT_PITCH() const {
  return getAxis(GxGamepadInputID::TILT_PITCH);
}

double GxGamepadMotionValueList::get_TILT_ROLL() const {
  return getAxis(GxGamepadInputID::TILT_ROLL);
}

void GxGamepadMotionValueList::registerClass() {
  using Self = GxGamepadMotionValueList;
  ClassBuilder<Self>("gx.input.gamepad.lists.GxGamepadMotionValueList")
      .constructor<GxGamepad*>()
      .field("gamepad", &Self::gamepad)
      .accessor("isSupported", &Self::get_isSupported, nullptr)
      .accessor("TILT_PITCH", &Self::get_TILT_PITCH, nullptr)
      .accessor("TILT_ROLL", &Self::get_TILT_ROLL, nullptr)
      .method("getAxis", &Self::getAxis);
}

}  // namespace gx::input::gamepad::lists
