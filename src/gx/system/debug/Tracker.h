#pragma once

#include "gx/system/debug/Watch.h"

namespace gx::system::debug {

// A debugger window kind that adds nothing to its base.
class Tracker : public Watch {
  GX_CLASS(Tracker, Watch)
 public:
  static void registerClass();
};

}  // namespace gx::system::debug
