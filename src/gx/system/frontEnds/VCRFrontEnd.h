#pragma once

#include "runtime/Object.h"

namespace gx::system::frontEnds {

// Pause switch of the frame loop with a single-step request. Nothing in the
// engine pauses on its own; the loop only reads the two flags.
class VCRFrontEnd : public Object {
  GX_CLASS(VCRFrontEnd, Object)
 public:
  void construct() {}

  // Shows the system cursor unless the game uses it anyway; once.
  void pause();
  void resume();

  static void registerClass();

  bool paused = false;
  // While paused, lets the next frame run; the loop clears it.
  bool stepRequested = false;
};

}  // namespace gx::system::frontEnds
