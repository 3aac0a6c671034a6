#pragma once

#include "gx/input/gamepad/lists/GxGamepadAnalogStateList.h"
#include "gx/input/gamepad/lists/GxGamepadAnalogValueList.h"
#include "runtime/Object.h"
#include "runtime/Ref.h"

namespace gx::input::gamepad::lists {

// A gamepad's analog queries: values, and the steps in which a stick axis has
// just left (justMoved) or just come back into (justReleased) the dead zone.
class GxGamepadAnalogList : public Object {
  GX_CLASS(GxGamepadAnalogList, Object)
 public:
  void construct(GxGamepad* owner);

  // The gamepad has gone: every query answers false or 0 from now on.
  void forgetGamepad();

  static void registerClass();

  Ref<GxGamepadAnalogValueList> value;
  Ref<GxGamepadAnalogStateList> justMoved;
  Ref<GxGamepadAnalogStateList> justReleased;
};

}  // namespace gx::input::gamepad::lists
