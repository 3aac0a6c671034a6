/*
 * Works out how the game object is stretched and placed, passing results from step to step through
 * the four points made in construct. The order in onMeasure matters: both sizes must be set before
 * updateScaleOffset reads them, and scale and offset before they are copied to the game object. A
 * derived mode can override updateGameSize alone and keep the other steps.
 */
#include "gx/system/scaleModes/BaseScaleMode.h"

#include <cmath>

#include "gx/GxCamera.h"
#include "gx/GxGGame.h"
#include "gx/GxGWorld.h"
#include "gx/GxGame.h"
#include "runtime/ClassBuilder.h"
#include "runtime/Make.h"
#include "runtime/Num.h"
#include "runtime/Ref.h"

namespace gx::system::scaleModes {

// Shared by all scale modes and made on first use; it is overwritten on each use, so no value
// carries over.
Ref<util::GxPoint> BaseScaleMode::zoom;

void BaseScaleMode::construct() {
  deviceSize = util::GxPoint::get();
  gameSize = util::GxPoint::get();
  scale = util::GxPoint::get();
  offset = util::GxPoint::get();
}

void BaseScaleMode::onMeasure(std::int32_t width, std::int32_t height) {
  updateGameSize(width, height);
  updateDeviceSize(width, height);
  updateScaleOffset();
  updateGameScale();
  updateGamePosition();
}

void BaseScaleMode::updateGameSize(std::int32_t width, std::int32_t height) {
  gameSize->set(width, height);
}

void BaseScaleMode::updateDeviceSize(std::int32_t width, std::int32_t height) {
  deviceSize->set(width, height);
}

void BaseScaleMode::updateScaleOffset() {
  scale->x = gameSize->x / GxG::width;
  scale->y = gameSize->y / GxG::height;
  if (!zoom) zoom = make<util::GxPoint>();
  zoom->set(GxCamera::defaultZoom, GxCamera::defaultZoom);
  if (GxG::camera) {
    util::GxPoint* s = GxG::camera->getScale();
    zoom->set(s->x, s->y);
  }
  // Divides out the camera's own magnification so that it is not applied twice: a game size of
  // 1280 over a logical width of 320 with camera scale 2 gives 1280 / 320 / 2 = 2.
  scale->x /= zoom->x;
  scale->y /= zoom->y;
  // Half the spare space, rounded up: 805 against 800 gives 3. A game larger than the window gets
  // a negative offset: 800 against 805 gives -2.
  offset->x = toInt(std::ceil((deviceSize->x - gameSize->x) * 0.5));
  offset->y = toInt(std::ceil((deviceSize->y - gameSize->y) * 0.5));
}

void BaseScaleMode::updateGameScale() {
  if (!GxG::game) return;
  GxG::game->scaleX = scale->x;
  GxG::game->scaleY = scale->y;
}

void BaseScaleMode::updateGamePosition() {
  if (!GxG::game) return;
  GxG::game->x = offset->x;
  GxG::game->y = offset->y;
}

void BaseScaleMode::registerClass() {
  ClassBuilder<BaseScaleMode>("gx.system.scaleModes.BaseScaleMode")
      .constructor<>()
      .field("deviceSize", &BaseScaleMode::deviceSize)
      .field("gameSize", &BaseScaleMode::gameSize)
      .field("scale", &BaseScaleMode::scale)
      .field("offset", &BaseScaleMode::offset)
      .method("onMeasure", &BaseScaleMode::onMeasure)
      .method("updateGameSize", &BaseScaleMode::updateGameSize)
      .method("updateDeviceSize", &BaseScaleMode::updateDeviceSize)
      .method("updateScaleOffset", &BaseScaleMode::updateScaleOffset)
      .method("updateGameScale", &BaseScaleMode::updateGameScale)
      .method("updateGamePosition", &BaseScaleMode::updateGamePosition);
}

}  // namespace gx::system::scaleModes
