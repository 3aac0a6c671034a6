#pragma once

#include <cstdint>

#include "gx/input/GxInput.h"

namespace gx::input::gamepad {

// One button of a controller: an input whose ID is the raw button id. The
// gamepad keeps its buttons by raw id; the manager presses and releases them.
class GxGamepadButton : public GxInput<std::int32_t> {
  GX_CLASS(GxGamepadButton, GxInput<std::int32_t>)
 public:
  static void registerClass();
};

}  // namespace gx::input::gamepad
