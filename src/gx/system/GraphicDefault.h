#pragma once

#include "platform/BitmapData.h"

namespace gx::system {

// The engine's built-in 16 x 16 image, given to a sprite that is drawn before
// it has a graphic of its own. A bitmap class: made with no arguments, it
// paints itself.
class GraphicDefault : public platform::BitmapData {
  GX_CLASS(GraphicDefault, platform::BitmapData)
 public:
  void construct();

  static void registerClass();
};

}  // namespace gx::system
