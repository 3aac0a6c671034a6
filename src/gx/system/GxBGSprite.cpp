/*
 * Draws a one-pixel sprite stretched over each visible, existing camera. construct makes the pixel
 * and keeps its bitmap; draw pushes one record per camera onto that camera's draw stack, without
 * reading the sprite's own position or scale.
 */
#include "gx/system/GxBGSprite.h"

#include "gx/GxGFrontEnds.h"
#include "gx/system/frontEnds/BitmapFrontEnd.h"
#include "runtime/ClassBuilder.h"

namespace gx::system {

void GxBGSprite::construct() {
  GxSprite::construct();
  // The unique key keeps this pixel apart from other 1 x 1 graphics, so recolouring it leaves them
  // alone.
  makeGraphic(1, 1, 0x00000000, true, GxG::bitmap->getUniqueKey("bg_graphic_"));
  pixels = get_pixels();
  scrollFactor->set(0, 0);
}

void GxBGSprite::destroy() {
  GxSprite::destroy();
  pixels = nullptr;
}

void GxBGSprite::draw() {
  if (!frame || !cachedGraphics) return;
  const std::shared_ptr<CameraList> cameras = get_cameras();
  if (!cameras) return;
  for (std::size_t i = 0; i < cameras->size(); ++i) {
    GxCamera* camera = (*cameras)[i].get();
    if (!camera || !camera->visible || !camera->exists) continue;
    layer::DrawStackItem* item =
        camera->getDrawStackItem(cachedGraphics.get(), isColored, _blendInt, false);
    // A 640 x 480 camera gets 320, 240, the tile, then the matrix 640, 0, -0, 480.
    item->push(camera->width * 0.5);
    item->push(camera->height * 0.5);
    item->push(frame->tileID);
    item->push(camera->width);
    item->push(0);
    item->push(-0.0);
    item->push(camera->height);
    if (isColored) {
      item->push(_red);
      item->push(_green);
      item->push(_blue);
    }
    item->push(alpha);
  }
}

void GxBGSprite::registerClass() {
  ClassBuilder<GxBGSprite>("gx.system.GxBGSprite").extends<GxSprite>().constructor<>();
}

}  // namespace gx::system
