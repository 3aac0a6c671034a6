#pragma once

#include "gx/interfaces/IGxInput.h"
#include "gx/runtime/Runtime.h"

namespace gx::input::keyboard {

// The keyboard input, kept as GxG::keys.
class GxKeyboard : public Object, public interfaces::IGxInput {
  GX_CLASS(GxKeyboard, Object)
 public:
  void construct() {}

  void reset() override;
  void update() override;
  void onFocus() override;
  // The same as reset: no key stays held while the window is in the
  // background.
  void onFocusLost() override;
  void destroy() override;

  static void registerClass();

  // While false, key events change no key state.
  bool enabled = true;
};

}  // namespace gx::input::keyboard
