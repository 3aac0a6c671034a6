#pragma once

#include "gx/system/debug/Window.h"

namespace gx::system::debug {

// A debugger window kind that adds nothing to its base.
class Watch : public Window {
  GX_CLASS(Watch, Window)
 public:
  static void registerClass();
};

}  // namespace gx::system::debug
