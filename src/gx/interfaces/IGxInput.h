#pragma once

namespace gx::interfaces {

// An input manager as the input front end drives it.
class IGxInput {
 public:
  virtual ~IGxInput() = default;
  // Every key or button counts as released, with nothing just pressed or
  // just released left over.
  virtual void reset() = 0;
  // Advances the per-step states and reads new positions.
  virtual void update() = 0;
  virtual void onFocus() = 0;
  virtual void onFocusLost() = 0;
  virtual void destroy() = 0;
};

}  // namespace gx::interfaces
