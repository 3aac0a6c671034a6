#pragma once

#include <cstdint>
#include <memory>

#include "gx/GxCamera.h"
#include "runtime/Object.h"
#include "runtime/Ref.h"

namespace gx::system::frontEnds {

// The engine's cameras in order. Its list is GxCamera::defaultCameras; each
// listed camera's displaySprite stands on the game object just below the
// input container, a later camera above an earlier one.
class CameraFrontEnd : public Object {
  GX_CLASS(CameraFrontEnd, Object)
 public:
  void construct();

  // Puts the camera's displaySprite on the game object and lists it; adding
  // a camera twice lists it twice. A null camera throws gx::Error.
  Ref<GxCamera> add(const Ref<GxCamera>& newCamera);
  // Unlists the camera (renumbering the rest) and, with destroy, destroys it
  // even when it was not listed. Nothing for null.
  void remove(const Ref<GxCamera>& camera, bool destroy = true);
  // Destroys every camera, then lists the given one, or a new camera of the
  // game's size, as GxG::camera.
  void reset(Ref<GxCamera> newCamera = nullptr);

  // Each runs the camera operation of the same name on every listed camera,
  // in order, with the same arguments (so onComplete runs once per camera).
  void flash(std::uint32_t color = 0xFFFFFFFF, double duration = 1,
             GxCamera::Callback onComplete = nullptr, bool force = false);
  void fade(std::uint32_t color = 0xFF000000, double duration = 1, bool fadeIn = false,
            GxCamera::Callback onComplete = nullptr, bool force = false);
  void shake(double intensity = 0.05, double duration = 0.5,
             GxCamera::Callback onComplete = nullptr, bool force = true,
             std::int32_t direction = GxCamera::SHAKE_BOTH_AXES);

  // The per-frame passes, each over the cameras that are not null and exist.
  // lock: visible ones clear their stack and canvas and paint the background.
  void lock();
  void render();
  void unlock();
  // Active ones update; every one's displaySprite is re-placed and takes the
  // camera's visibility.
  void update();

  // The main camera's background, or opaque black without one.
  std::uint32_t get_bgColor() const;
  std::uint32_t set_bgColor(std::uint32_t color);

  static void registerClass();

  std::shared_ptr<CameraList> list;
  bool useBufferLocking = false;
  // Kept for the platform's sake; nothing reads it.
  platform::Rectangle _cameraRect;

 private:
  // Calls out to each listed camera, holding it for the call.
  template <class F>
  void each(F call);
};

}  // namespace gx::system::frontEnds
