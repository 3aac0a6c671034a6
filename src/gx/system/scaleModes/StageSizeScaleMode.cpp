/*
 * Replaces the whole measuring sequence: the window size becomes the logical size and the camera
 * is resized to match. The base class's steps do not run, so its size, scale and offset points are
 * not updated.
 */
#include "gx/system/scaleModes/StageSizeScaleMode.h"

#include <cmath>

#include "gx/GxCamera.h"
#include "gx/GxGGame.h"
#include "gx/GxGWorld.h"
#include "gx/GxGame.h"
#include "runtime/ClassBuilder.h"
#include "runtime/Num.h"

namespace gx::system::scaleModes {

void StageSizeScaleMode::onMeasure(std::int32_t width, std::int32_t height) {
  GxG::width = width;
  GxG::height = height;
  if (GxG::game) {
    GxG::game->scaleY = 1;
    GxG::game->scaleX = 1;
    GxG::game->y = 0;
    GxG::game->x = 0;
  }
  if (GxCamera* camera = GxG::camera.get()) {
    // Read before the setters run, because the shift below needs the old size.
    const std::int32_t oldWidth = camera->width, oldHeight = camera->height;
    // Rounded up so the view still covers the window: 801 at zoom 2 gives 401.
    const std::int32_t newWidth = toInt(std::ceil(width / camera->zoom));
    const std::int32_t newHeight = toInt(std::ceil(height / camera->zoom));
    camera->set_width(newWidth);
    camera->set_height(newHeight);
    if (camera->displaySprite) {
      camera->displaySprite->x += (newWidth - oldWidth) * 0.5;
      camera->displaySprite->y += (newHeight - oldHeight) * 0.5;
    }
  }
}

void StageSizeScaleMode::registerClass() {
  ClassBuilder<StageSizeScaleMode>("gx.system.scaleModes.StageSizeScaleMode")
      .extends<BaseScaleMode>()
      .constructor<>();
}

}  // namespace gx::system::scaleModes
