/*
 * Draws the hint image with an opacity taken from alphaOverride alone.
 */
#include "game/menu/ScrollIcon.h"

#include <string>

#include "runtime/ClassBuilder.h"

namespace game::menu {

void ScrollIcon::construct() {
  GxSprite::construct(0, 0, gx::Dynamic(std::string(IMAGE)));
  alphaOverride = 1;
}

void ScrollIcon::draw() {
  // Set again at every draw, so an alpha written in between has no effect.
  set_alpha(alphaOverride);
  GxSprite::draw();
}

void ScrollIcon::registerClass() {
  gx::ClassBuilder<ScrollIcon>("menu.ScrollIcon")
      .extends<gx::GxSprite>()
      .constructor<>()
      .field("alphaOverride", &ScrollIcon::alphaOverride);
}

}  // namespace game::menu
