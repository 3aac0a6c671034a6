#pragma once

#include "platform/BitmapData.h"

namespace gx::ui {

// The engine's built-in button image, 80 x 60: three frames of 80 x 20
// stacked from top to bottom for the normal, highlighted and pressed states.
// A bitmap class: made with no arguments, it paints itself.
class GraphicButton : public platform::BitmapData {
  GX_CLASS(GraphicButton, platform::BitmapData)
 public:
  void construct();

  static void registerClass();
};

}  // namespace gx::ui
