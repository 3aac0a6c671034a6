/*
 * Registers the button list with the runtime as an extension of GxBaseGamepadList.
 */
#include "gx/input/gamepad/lists/GxGamepadButtonList.h"

#include "gx/input/gamepad/GxGamepad.h"
#include "runtime/ClassBuilder.h"

namespace gx::input::gamepad::lists {

void GxGamepadButtonList::registerClass() {
  using Self = GxGamepadButtonList;
  ClassBuilder<Self> builder("gx.input.gamepad.lists.GxGamepadButtonList");
  builder.extends<GxBaseGamepadList>().constructor<std::int32_t, GxGamepad*>({Dynamic()});
// The header generates the getters from the same property list, so an entry added there gains both
// getter and accessor.
#define GX_GAMEPAD_BUTTON_PROPERTY(property, id) \
  builder.accessor(#property, &Self::get_##property, nullptr);
  GX_GAMEPAD_BUTTON_LIST_PROPERTIES(GX_GAMEPAD_BUTTON_PROPERTY)
#undef GX_GAMEPAD_BUTTON_PROPERTY
}

}  // namespace gx::input::gamepad::lists
