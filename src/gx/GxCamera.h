#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "gx/GxBasic.h"
#include "gx/system/layer/DrawStackItem.h"
#include "gx/util/GxPoint.h"
#include "gx/util/GxRect.h"
#include "platform/Graphics.h"
#include "platform/Sprite.h"
#include "runtime/Array.h"
#include "runtime/Dynamic.h"
#include "runtime/Object.h"
#include "runtime/Ref.h"

namespace gx::util::loaders {
class CachedGraphics;
}

namespace gx {

class GxCamera;
class GxObject;
// Camera lists are shared by reference: an object's own list and the default
// list are the very lists their owners keep.
using CameraList = std::vector<Ref<GxCamera>>;

// A view into the world: the world point scroll is shown at the view's
// top-left, over width x height view pixels, magnified by zoom. Objects append
// quad records to its draw stack while they draw; render hands each stack
// item to the platform in one batched call into canvas, and drawFX paints the
// flash and fade over it. canvas stands inside displaySprite so that
// displaySprite's origin is the view's centre; the camera front end puts
// displaySprite into the game's display list.
class GxCamera : public GxBasic {
  GX_CLASS(GxCamera, GxBasic)
 public:
  using Callback = std::function<void()>;

  static constexpr std::int32_t STYLE_LOCKON = 0;
  static constexpr std::int32_t STYLE_PLATFORMER = 1;
  static constexpr std::int32_t STYLE_TOPDOWN = 2;
  static constexpr std::int32_t STYLE_TOPDOWN_TIGHT = 3;
  static constexpr std::int32_t STYLE_SCREEN_BY_SCREEN = 4;
  static constexpr std::int32_t STYLE_NO_DEAD_ZONE = 5;
  static constexpr std::int32_t SHAKE_BOTH_AXES = 0;
  static constexpr std::int32_t SHAKE_HORIZONTAL_ONLY = 1;
  static constexpr std::int32_t SHAKE_VERTICAL_ONLY = 2;

  // A width or height of 0 takes the game's size; a zoom of 0 takes
  // defaultZoom.
  void construct(double x = 0, double y = 0, std::int32_t width = 0, std::int32_t height = 0,
                 double zoom = 0);
  // Out of line: the target's type is only declared here.
  GxCamera();
  ~GxCamera() override;
  void destroy() override;
  // Follow, bounds clamp, then one step of each running effect.
  void update() override;

  // The target is held until follow(nullptr) or destroy; the view keeps the
  // target's box inside a dead zone chosen by style (none for
  // STYLE_NO_DEAD_ZONE and unknown styles). lerp 0 snaps.
  void follow(GxObject* target, std::int32_t style = STYLE_LOCKON, util::GxPoint* offset = nullptr,
              double lerp = 0);
  void updateFollow();
  void focusOn(util::GxPoint* point);
  // Aims the follow step at (x, y): a view placed at once then stays there
  // instead of gliding back toward where the follow step was heading.
  void setScrollTarget(double x, double y);
  void setBounds(double x = 0, double y = 0, double width = 0, double height = 0,
                 bool updateWorld = false);
  GxCamera* copyFrom(GxCamera* camera);
  void setSize(std::int32_t width, std::int32_t height);
  void setPosition(double x = 0, double y = 0);
  // Magnification of displaySprite; the offset of displaySprite follows it.
  void setScale(double x, double y);
  // displaySprite's scale, in the scratch point _point (overwritten by the
  // next call).
  util::GxPoint* getScale();

  // Sizes of 0 or less are ignored.
  std::int32_t set_width(std::int32_t value);
  std::int32_t set_height(std::int32_t value);
  double set_zoom(double value);
  // Stores the value clamped to 0..1; the canvas takes it unclamped.
  double set_alpha(double value);
  double set_angle(double value);
  std::int32_t set_color(std::int32_t value);
  bool set_antialiasing(bool value);

  // The item to append records to: the current one when it has the same
  // graphic and flags, else a new one at the end of the stack.
  system::layer::DrawStackItem* getDrawStackItem(util::loaders::CachedGraphics* graphic,
                                                 bool colored, std::int32_t blending,
                                                 bool antialiasing = false) {
    system::layer::DrawStackItem* cur = _currentStackItem.get();
    if (cur->initialized && cur->graphics.get() == graphic && cur->colored == colored &&
        cur->blending == blending && cur->antialiasing == antialiasing)
      return cur;
    return nextDrawStackItem(graphic, colored, blending, antialiasing);
  }
  // Empties the draw stack for a new frame; its items go to the free list.
  void clearDrawStack();
  // Paints the whole view with one colour (0xRRGGBB) at fxAlpha; nothing at
  // an alpha of exactly 0. blendAlpha plays no part. A null target means
  // canvas's graphics.
  void fill(std::uint32_t color, bool blendAlpha = true, double fxAlpha = 1.0,
            platform::Graphics* target = nullptr);
  // Submits each non-empty item of the draw stack with one batched call.
  void render();
  // Paints the flash and then the fade over what was rendered; a colour
  // whose alpha byte is 0 counts as opaque.
  void drawFX();

  // A running flash is replaced only with force.
  void flash(std::uint32_t color = 0xFFFFFFFF, double duration = 1, Callback onComplete = nullptr,
             bool force = false);
  // A fade-out ends covering the view and blocks later unforced fades until
  // stopFX.
  void fade(std::uint32_t color = 0xFF000000, double duration = 1, bool fadeIn = false,
            Callback onComplete = nullptr, bool force = false);
  // Intensity is a fraction of the view size.
  void shake(double intensity = 0.05, double duration = 0.5, Callback onComplete = nullptr,
             bool force = true, std::int32_t direction = SHAKE_BOTH_AXES);
  // Ends every effect at once, without callbacks, and puts the view back.
  void stopFX();
  void updateFlash();
  void updateFade();
  void updateShake();

  static void registerClass();

  // Zoom of cameras made without one; set from the game's zoom at start-up.
  static inline double defaultZoom = 1.0;
  // The list that objects without a camera list of their own are drawn to
  // and tested against.
  static inline std::shared_ptr<CameraList> defaultCameras = std::make_shared<CameraList>();
  // Free draw-stack items shared by all cameras.
  static inline Ref<system::layer::DrawStackItem> _storageHead;
  // Zoom 1, a new empty default list and no free draw-stack items.
  static void resetStatics();
  // Drops the free draw-stack items.
  static void clearStorage();

  bool allowShake = true;
  double x = 0;
  double y = 0;
  std::int32_t style = STYLE_LOCKON;
  Ref<GxObject> target;
  double followLerp = 0;
  Ref<util::GxRect> deadzone;
  Ref<util::GxRect> bounds;
  Ref<util::GxPoint> scroll;
  // 0xAARRGGBB.
  std::uint32_t bgColor = 0xFF000000;
  bool useBgAlphaBlending = false;
  Ref<platform::Sprite> displaySprite;
  std::int32_t width = 0;
  std::int32_t height = 0;
  double zoom = 1.0;
  double alpha = 1.0;
  double angle = 0;
  std::int32_t color = static_cast<std::int32_t>(0xFFFFFFFF);
  bool antialiasing = false;
  // How far ahead of a moving sprite target the view runs, per axis, as a
  // multiple of the target's last movement.
  Ref<util::GxPoint> followLead;
  // Where displaySprite stands relative to (x, y).
  Ref<util::GxPoint> _displayOffset;
  std::uint32_t _fxFlashColor = 0;
  double _fxFlashDuration = 0;
  Callback _fxFlashComplete;
  double _fxFlashAlpha = 0;
  std::uint32_t _fxFadeColor = 0;
  Ref<util::GxPoint> _lastTargetPosition;
  Ref<util::GxPoint> _scrollTarget;
  double _fxFadeDuration = 0;
  bool _fxFadeIn = false;
  Callback _fxFadeComplete;
  double _fxFadeAlpha = 0;
  double _fxShakeIntensity = 0;
  double _fxShakeDuration = 0;
  Callback _fxShakeComplete;
  // Added by every writer to each position it appends.
  Ref<util::GxPoint> _fxShakeOffset;
  std::int32_t _fxShakeDirection = SHAKE_BOTH_AXES;
  Ref<util::GxPoint> _point;
  Ref<platform::Sprite> canvas;
  Ref<system::layer::DrawStackItem> _currentStackItem;
  Ref<system::layer::DrawStackItem> _headOfDrawStack;

 private:
  void placeDisplaySprite();
  // getDrawStackItem when the current item does not match.
  system::layer::DrawStackItem* nextDrawStackItem(util::loaders::CachedGraphics* graphic,
                                                  bool colored, std::int32_t blending,
                                                  bool antialiasing);
};

}  // namespace gx

namespace gx {
// By name a camera list reads as an Array copy and is written from one: the
// sharing of the list is not carried across.
template <>
struct Convert<std::shared_ptr<CameraList>> {
  static Dynamic to(const std::shared_ptr<CameraList>& list) {
    return list ? Convert<CameraList>::to(*list) : Dynamic();
  }
  static std::shared_ptr<CameraList> from(const Dynamic& d) {
    if (d.isNull()) return nullptr;
    return std::make_shared<CameraList>(Convert<CameraList>::from(d));
  }
};
}  // namespace gx
