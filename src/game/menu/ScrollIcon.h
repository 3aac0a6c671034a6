#pragma once

#include "gx/GxSprite.h"

namespace game::menu {

// The look-around screen's blinking hint that the camera can be moved. Its
// opacity is its own: the screen's fade does not reach it.
class ScrollIcon : public gx::GxSprite {
  GX_CLASS(ScrollIcon, gx::GxSprite)
 public:
  static inline const char* const IMAGE = "assets/images/scrollicon.png";

  void construct();
  void draw() override;

  static void registerClass();

  double alphaOverride = 1;
};

}  // namespace game::menu
