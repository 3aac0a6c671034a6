#pragma once

#include "gx/interfaces/IGxDestroyable.h"

namespace gx::input {

// An input manager's operations as a destroyable object; the gamepad manager
// implements it beside gx::interfaces::IGxInput, with the same bodies.
class IGxInputManager : public interfaces::IGxDestroyable {
 public:
  virtual void reset() = 0;
  virtual void update() = 0;
  virtual void onFocus() = 0;
  virtual void onFocusLost() = 0;
};

}  // namespace gx::input
