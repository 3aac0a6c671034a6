#pragma once

#include <vector>

#include "runtime/Ref.h"

namespace gx::input {
class GxSwipe;
}
namespace gx::input::gamepad {
class GxGamepadManager;
}
namespace gx::input::keyboard {
class GxKeyboard;
}
namespace gx::input::mouse {
class GxMouse;
}
namespace gx::system::frontEnds {
class InputFrontEnd;
}

// The engine's inputs (part of GxG, see gx/GxG.h).
namespace gx::GxG {

extern Ref<input::mouse::GxMouse> mouse;
Ref<input::mouse::GxMouse> set_mouse(const Ref<input::mouse::GxMouse>& newMouse);
extern Ref<input::keyboard::GxKeyboard> keys;
extern Ref<input::gamepad::GxGamepadManager> gamepads;
// Swipes of the current step; emptied after every update.
extern std::vector<Ref<input::GxSwipe>> swipes;
extern Ref<system::frontEnds::InputFrontEnd> inputs;

}  // namespace gx::GxG
