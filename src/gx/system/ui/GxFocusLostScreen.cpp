/*
 * Builds the pause overlay in window pixels: draw multiplies its shapes by the game's scale and
 * gives the sprite the inverse scale, so the two cancel out under a scaled game object. The logo
 * is a child made once in construct, while draw clears and repaints only this sprite's own
 * graphics, so it can be called again after a resize.
 */
#include "gx/system/ui/GxFocusLostScreen.h"

#include <algorithm>

#include "gx/GxCamera.h"
#include "gx/GxGGame.h"
#include "gx/GxGWorld.h"
#include "gx/GxGame.h"
#include "gx/system/GxAssets.h"
#include "runtime/ClassBuilder.h"
#include "runtime/Make.h"
#include "runtime/Num.h"

namespace gx::system::ui {

void GxFocusLostScreen::construct() {
  draw();
  auto logo = make<platform::Sprite>();
  GxAssets::drawLogo(*logo->graphics);
  logo->scaleY = 0.2;
  logo->scaleX = 0.2;
  logo->y = 5;
  logo->x = 5;
  logo->alpha = 0.35;
  addChild(logo);
  visible = false;
}

void GxFocusLostScreen::draw() {
  const double gameScaleX = GxG::game ? GxG::game->scaleX : 1.0;
  const double gameScaleY = GxG::game ? GxG::game->scaleY : 1.0;
  const std::int32_t w = toInt(GxG::width * GxCamera::defaultZoom * gameScaleX);
  const std::int32_t h = toInt(GxG::height * GxCamera::defaultZoom * gameScaleY);

  platform::Graphics& g = *graphics;
  g.clear();
  g.moveTo(0, 0);
  g.beginFill(0x000000, 0.5);
  g.drawRect(0, 0, w, h);
  g.endFill();

  const std::int32_t hw = toInt(w * 0.5);
  const std::int32_t hh = toInt(h * 0.5);
  // For 960 by 720, s is 360 / 3 = 120: the triangle's tip is at (600, 360) and its left corners
  // at (360, 240) and (360, 480).
  const std::int32_t s = toInt(std::min(hw, hh) / 3.0);
  g.moveTo(hw - s, hh - s);
  g.beginFill(0xFFFFFF, 0.65);
  g.lineTo(hw + s, hh);
  g.lineTo(hw - s, hh + s);
  g.lineTo(hw - s, hh - s);
  g.endFill();

  scaleX = 1 / gameScaleX;
  scaleY = 1 / gameScaleY;
}

void GxFocusLostScreen::registerClass() {
  ClassBuilder<GxFocusLostScreen>("gx.system.ui.GxFocusLostScreen")
      .extends<platform::Sprite>()
      .constructor<>()
      .method("draw", &GxFocusLostScreen::draw);
}

}  // namespace gx::system::ui
