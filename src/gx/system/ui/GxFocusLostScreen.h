#pragma once

#include "platform/Sprite.h"
#include "runtime/Object.h"

namespace gx::system::ui {

// The overlay shown while the window has lost focus and the game is paused
// by it: a dark backdrop over the game area, a white "play" triangle in the
// middle and a small faint logo in the top-left corner. Starts hidden.
class GxFocusLostScreen : public platform::Sprite {
  GX_CLASS(GxFocusLostScreen, platform::Sprite)
 public:
  void construct();

  // Redraws the backdrop and the triangle for the current game size and
  // window scale; sized in window pixels whatever the game's scale.
  virtual void draw();

  static void registerClass();
};

}  // namespace gx::system::ui
