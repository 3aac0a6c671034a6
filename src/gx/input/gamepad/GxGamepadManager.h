#pragma once

#include "gx/interfaces/IGxInput.h"
#include "gx/runtime/Runtime.h"

namespace gx::input::gamepad {

// The game-controller manager, kept as GxG::gamepads.
class GxGamepadManager : public Object, public interfaces::IGxInput {
  GX_CLASS(GxGamepadManager, Object)
 public:
  void construct() {}

  void reset() override;
  void update() override;
  void onFocus() override;
  // The same as reset.
  void onFocusLost() override;
  void destroy() override;

  static void registerClass();
};

}  // namespace gx::input::gamepad
