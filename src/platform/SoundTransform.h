#pragma once

#include "runtime/Object.h"

namespace platform {

// Volume and pan handed to a sound channel. A channel copies the values when
// it is given the transform; later changes reach it only when it is given
// the transform again.
class SoundTransform : public gx::Object {
  GX_CLASS(SoundTransform, gx::Object)
 public:
  void construct(double volume_ = 1, double pan_ = 0) {
    volume = volume_;
    pan = pan_;
  }

  // 0 silent .. 1 as recorded.
  double volume = 1;
  // -1 left only .. 0 both .. 1 right only.
  double pan = 0;
};

}  // namespace platform
