#pragma once

#include "gx/runtime/Runtime.h"

namespace gx::input {

// One pointer gesture of the current step, appended to GxG::swipes when a
// button is released.
class GxSwipe : public Object {
  GX_CLASS(GxSwipe, Object)
 public:
  void construct() {}

  static void registerClass();
};

}  // namespace gx::input
