/*
 * Keeps the list of cameras and runs the steps of a frame over it. update advances the cameras and
 * places their sprites; lock empties the draw stacks and canvases, so drawing has to come after
 * it, then render and unlock, which adds the effects. add and remove keep the list, the IDs, which
 * equal the list positions, and the sprites under the game in step. The list is shared by pointer
 * with the default cameras, so a camera added here also becomes a default one.
 */
#include "gx/system/frontEnds/CameraFrontEnd.h"

#include <algorithm>

#include "gx/GxCamera.h"
#include "gx/GxGGame.h"
#include "gx/GxGWorld.h"
#include "gx/GxGame.h"
#include "runtime/ClassBuilder.h"
#include "runtime/Error.h"
#include "runtime/Make.h"
#include "runtime/Ref.h"

namespace gx::system::frontEnds {

void CameraFrontEnd::construct() {
  list = std::make_shared<CameraList>();
  GxCamera::defaultCameras = list;
}

Ref<GxCamera> CameraFrontEnd::add(const Ref<GxCamera>& newCamera) {
  if (!newCamera) throw Error("CameraFrontEnd.add: the camera is null");
  if (GxGame* game = GxG::game.get()) {
    // The sprite takes the input container's index and so lies just beneath it: with the container
    // at 3, the sprite goes to 3 and the container moves to 4. Without a container among the
    // children, the sprite goes on top.
    int below = game->getChildIndex(game->_inputContainer.get());
    if (below < 0) below = game->numChildren();
    game->addChildAt(newCamera->displaySprite, below);
  }
  list->push_back(newCamera);
  newCamera->ID = static_cast<std::int32_t>(list->size()) - 1;
  return newCamera;
}

namespace {
// Does nothing without a game, or when the sprite is gone or sits under another parent.
void takeOffGame(GxCamera& camera) {
  GxGame* game = GxG::game.get();
  if (game && camera.displaySprite && camera.displaySprite->parent() == game)
    game->removeChild(camera.displaySprite.get());
}
}  // namespace

void CameraFrontEnd::remove(const Ref<GxCamera>& camera, bool destroy) {
  if (!camera) return;
  auto it = std::find(list->begin(), list->end(), camera);
  if (it != list->end()) {
    takeOffGame(*camera);
    list->erase(it);
  }
  // IDs follow the positions again: after removing camera 1 of 0, 1 and 2, the last one becomes 1.
  for (std::size_t i = 0; i < list->size(); ++i) (*list)[i]->ID = static_cast<std::int32_t>(i);
  // This applies even to a camera that was not in the list.
  if (destroy) camera->destroy();
}

// The new camera must not be one already in the list, or it would be destroyed here and then added
// again.
void CameraFrontEnd::reset(Ref<GxCamera> newCamera) {
  // The list is emptied before the cameras are destroyed, so nothing walks
  // a half-destroyed list meanwhile.
  CameraList old;
  old.swap(*list);
  for (const Ref<GxCamera>& c : old) {
    if (!c) continue;
    takeOffGame(*c);
    c->destroy();
  }
  if (!newCamera) newCamera = make<GxCamera>(0.0, 0.0, GxG::width, GxG::height);
  add(newCamera);
  GxG::camera = newCamera;
  newCamera->ID = 0;
  // Points the defaults back at this list in case they were set to another one.
  GxCamera::defaultCameras = list;
}

template <class F>
void CameraFrontEnd::each(F call) {
  // The list itself is held too: a call may reset the cameras, which puts a
  // new list in place.
  const std::shared_ptr<CameraList> cameras = list;
  // The size is read again each round and the camera is held by its own reference, because a call
  // may add, remove or destroy cameras.
  for (std::size_t i = 0; i < cameras->size(); ++i)
    if (const Ref<GxCamera> c = (*cameras)[i]) call(*c);
}

// The same callback is given to each camera, so with two cameras it can run twice.
void CameraFrontEnd::flash(std::uint32_t color, double duration, GxCamera::Callback onComplete,
                           bool force) {
  each([&](GxCamera& c) { c.flash(color, duration, onComplete, force); });
}

void CameraFrontEnd::fade(std::uint32_t color, double duration, bool fadeIn,
                          GxCamera::Callback onComplete, bool force) {
  each([&](GxCamera& c) { c.fade(color, duration, fadeIn, onComplete, force); });
}

void CameraFrontEnd::shake(double intensity, double duration, GxCamera::Callback onComplete,
                           bool force, std::int32_t direction) {
  each([&](GxCamera& c) { c.shake(intensity, duration, onComplete, force, direction); });
}

void CameraFrontEnd::lock() {
  each([](GxCamera& c) {
    if (!c.exists || !c.visible) return;
    c.clearDrawStack();
    c.canvas->graphics->clear();
    // Splits 0xAARRGGBB into color and opacity: 0x80FF0000 fills with 0xFF0000 at 128 / 255, about
    // 0.5.
    c.fill(c.bgColor & 0xFFFFFF, c.useBgAlphaBlending, ((c.bgColor >> 24) & 0xFF) / 255.0);
  });
}

void CameraFrontEnd::render() {
  each([](GxCamera& c) {
    if (c.exists && c.visible) c.render();
  });
}

void CameraFrontEnd::unlock() {
  each([](GxCamera& c) {
    if (c.exists && c.visible) c.drawFX();
  });
}

// A camera's update may run a completion callback that destroys it: what it
// still owns is checked before it is placed.
void CameraFrontEnd::update() {
  each([](GxCamera& c) {
    if (!c.exists) return;
    // An inactive camera is not updated, but its sprite is still placed below.
    if (c.active) c.update();
    if (!c.displaySprite || !c._displayOffset) return;
    c.displaySprite->x = c.x + c._displayOffset->x;
    c.displaySprite->y = c.y + c._displayOffset->y;
    c.displaySprite->visible = c.visible;
  });
}

// Reads the current camera alone and gives opaque black when there is none, while the setter
// writes to the whole list.
std::uint32_t CameraFrontEnd::get_bgColor() const {
  return GxG::camera ? GxG::camera->bgColor : 0xFF000000u;
}

std::uint32_t CameraFrontEnd::set_bgColor(std::uint32_t color) {
  for (const Ref<GxCamera>& c : *list)
    if (c) c->bgColor = color;
  return color;
}

void CameraFrontEnd::registerClass() {
  ClassBuilder<CameraFrontEnd>("gx.system.frontEnds.CameraFrontEnd")
      .constructor<>()
      .method("add", &CameraFrontEnd::add)
      .field("list", &CameraFrontEnd::list)
      .field("useBufferLocking", &CameraFrontEnd::useBufferLocking)
      .method("remove", &CameraFrontEnd::remove, {true})
      .method("reset", &CameraFrontEnd::reset, {nullptr})
      .method("lock", &CameraFrontEnd::lock)
      .method("render", &CameraFrontEnd::render)
      .method("unlock", &CameraFrontEnd::unlock)
      .method("update", &CameraFrontEnd::update)
      .accessor("bgColor", &CameraFrontEnd::get_bgColor, &CameraFrontEnd::set_bgColor)
      .method("get_bgColor", &CameraFrontEnd::get_bgColor)
      .method("set_bgColor", &CameraFrontEnd::set_bgColor);
}

}  // namespace gx::system::frontEnds
