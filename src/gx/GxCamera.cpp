/*
 * Holds one view of the game world: where it looks, how it is scaled on the screen, what is queued
 * for drawing and which full-screen effects run. update moves scroll after the target, keeps it
 * inside bounds and then advances the effects. Drawing code asks nextDrawStackItem for batches,
 * render sends them to the canvas in order, drawFX lays the flash and fade colours over them, and
 * clearDrawStack hands the used batches to a free list that all cameras share. The canvas sits
 * centred inside displaySprite, so scaling and rotation work about the middle of the view.
 */
#include "gx/GxCamera.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "gx/GxGFrontEnds.h"
#include "gx/GxGTime.h"
#include "gx/GxGWorld.h"
#include "gx/GxSprite.h"
#include "gx/system/EngineStart.h"
#include "gx/system/frontEnds/CameraFrontEnd.h"
#include "gx/util/GxDestroyUtil.h"
#include "gx/util/GxRandom.h"
#include "gx/util/GxRect.h"
#include "gx/util/loaders/CachedGraphics.h"
#include "runtime/ClassBuilder.h"
#include "runtime/Make.h"
#include "runtime/Ref.h"

namespace gx {

using system::layer::DrawStackItem;
using util::GxPoint;
using util::GxRect;

namespace {
// Stands for "no time": small enough to finish on the next step, and still
// above 0 so the effect counts as running.
constexpr double TINY = std::numeric_limits<double>::denorm_min();
}  // namespace

void GxCamera::resetStatics() {
  defaultZoom = 1.0;
  // Makes a new list instead of emptying the old one, so a holder of the old list keeps its
  // contents.
  defaultCameras = std::make_shared<CameraList>();
  clearStorage();
}

// One item at a time, so that a long free list is not freed by recursion.
void GxCamera::clearStorage() {
  while (_storageHead) {
    Ref<DrawStackItem> item = std::move(_storageHead);
    // Moving next out leaves the item without a successor, so releasing it at the end of the pass
    // cannot run on down the list.
    _storageHead = std::move(item->next);
  }
}

GxCamera::GxCamera() = default;
GxCamera::~GxCamera() = default;

// The order matters: the sizes are set first, while canvas is still null and the setters only
// store them; setScale then works out _displayOffset from the size, and placeDisplaySprite uses
// that offset. With width 320 and zoom 2 the canvas lies at -160 and the offset is 320, so the
// left edge shows at x + 320 - 160 * 2 = x.
void GxCamera::construct(double x, double y, std::int32_t width, std::int32_t height, double zoom) {
  GxBasic::construct();
  _scrollTarget = GxPoint::get();
  this->x = x;
  this->y = y;
  // 0 or less means the game's own size; set_width itself would ignore such a value and leave the
  // old one.
  set_width(width > 0 ? width : GxG::width);
  set_height(height > 0 ? height : GxG::height);
  scroll = GxPoint::get();
  followLead = GxPoint::get();
  _point = GxPoint::get();
  _displayOffset = GxPoint::get();
  canvas = make<platform::Sprite>();
  canvas->x = -this->width * 0.5;
  canvas->y = -this->height * 0.5;
  displaySprite = make<platform::Sprite>();
  this->zoom = zoom != 0 ? zoom : defaultZoom;
  setScale(this->zoom, this->zoom);
  placeDisplaySprite();
  displaySprite->addChild(canvas);
  _fxShakeOffset = GxPoint::get();
  canvas->scrollRect = platform::Rectangle(0, 0, this->width, this->height);
  _headOfDrawStack = make<DrawStackItem>();
  _currentStackItem = _headOfDrawStack;
  bgColor = GxG::cameras ? GxG::cameras->get_bgColor() : 0xFF000000u;
}

void GxCamera::destroy() {
  // The canvas is taken out only if it still has this parent, as it may have been moved elsewhere.
  if (canvas && displaySprite && canvas->parent() == displaySprite.get())
    displaySprite->removeChild(canvas.get());
  if (canvas) canvas->removeChildren();
  canvas = nullptr;
  if (_headOfDrawStack) {
    // Gives the chained batches back to the shared free list before the head, which belongs to
    // this camera, is dropped.
    clearDrawStack();
    _headOfDrawStack->dispose();
  }
  _headOfDrawStack = nullptr;
  _currentStackItem = nullptr;
  scroll = util::GxDestroyUtil::put(scroll);
  deadzone = util::GxDestroyUtil::put(deadzone);
  bounds = util::GxDestroyUtil::put(bounds);
  target = nullptr;
  displaySprite = nullptr;
  _fxFlashComplete = nullptr;
  _fxFadeComplete = nullptr;
  _fxShakeComplete = nullptr;
  // A null offset is also the sign by which shake and updateShake recognise a destroyed camera.
  _fxShakeOffset = nullptr;
  _lastTargetPosition = nullptr;
  GxBasic::destroy();
}

void GxCamera::placeDisplaySprite() {
  if (displaySprite && _displayOffset) {
    displaySprite->x = x + _displayOffset->x;
    displaySprite->y = y + _displayOffset->y;
  }
}

void GxCamera::update() {
  // Following comes before the bounds, so the bounds have the last word on scroll.
  if (target) updateFollow();
  if (bounds) {
    scroll->x = std::max(scroll->x, bounds->x);
    // Bounds from 0 with width 1000 let a 320 wide view scroll from 0 to 680. If the bounds are
    // narrower than the view, this second limit wins: a width of 200 gives -120, which lines up
    // the right edges.
    scroll->x = std::min(scroll->x, bounds->x + bounds->width - width);
    scroll->y = std::max(scroll->y, bounds->y);
    scroll->y = std::min(scroll->y, bounds->y + bounds->height - height);
  }
  updateFlash();
  updateFade();
  updateShake();
}

// Sets up the dead zone, a rectangle in view coordinates inside which the target moves without
// scrolling the view. A null target ends the following, since update then skips updateFollow.
// Styles outside the switch get no dead zone and keep the target centred.
void GxCamera::follow(GxObject* target, std::int32_t style, GxPoint* offset, double lerp) {
  this->style = style;
  this->target = Ref<GxObject>(target);
  followLerp = lerp;
  // Forgotten so that the lead in updateFollow starts from the new target's place and not from
  // where the old one was.
  _lastTargetPosition = nullptr;
  const double ox = offset ? offset->x : 0, oy = offset ? offset->y : 0;
  const double W = width, H = height;
  double w = 0, h = 0;
  switch (style) {
    case STYLE_LOCKON:
      w = (target ? target->get_width() : 0) + ox;
      h = (target ? target->get_height() : 0) + oy;
      // The zone is as large as the target and sits a quarter of its height above the middle: for
      // a 16 x 16 target in a 320 x 180 view it starts at (152, 78).
      deadzone = GxRect::get((W - w) * 0.5, (H - h) * 0.5 - h * 0.25, w, h);
      break;
    case STYLE_PLATFORMER:
      w = W * 0.125 + ox;
      h = H / 3 + oy;
      deadzone = GxRect::get((W - w) * 0.5, (H - h) * 0.5 - h * 0.25, w, h);
      break;
    case STYLE_TOPDOWN:
    case STYLE_TOPDOWN_TIGHT: {
      // A square sized by the longer side: in a 320 x 180 view the side is 80, or 40 for the tight
      // style.
      const double s = std::max(W, H) * (style == STYLE_TOPDOWN ? 0.25 : 0.125);
      deadzone = GxRect::get((W - s) * 0.5, (H - s) * 0.5, s, s);
      break;
    }
    case STYLE_SCREEN_BY_SCREEN:
      deadzone = GxRect::get(0, 0, W, H);
      break;
    default:
      deadzone = nullptr;
      break;
  }
}

void GxCamera::updateFollow() {
  // Without a dead zone the view is centred at once; followLead and followLerp have no part in it.
  if (!deadzone) {
    target->getMidpoint(_point);
    scroll->set(_point->x - width * 0.5, _point->y - height * 0.5);
    return;
  }
  const double tx = target->x, ty = target->y;
  if (style == STYLE_SCREEN_BY_SCREEN) {
    // Moves by one whole view per axis and step. With width 320 and scroll 0, a target at 321 asks
    // for 320, while one at exactly 320 changes nothing.
    if (tx > scroll->x + width)
      _scrollTarget->x += width;
    else if (tx < scroll->x)
      _scrollTarget->x -= width;
    if (ty > scroll->y + height)
      _scrollTarget->y += height;
    else if (ty < scroll->y)
      _scrollTarget->y -= height;
  } else {
    // Each e is the scroll at which an edge of the target touches the matching edge of the dead
    // zone. For a zone at 140 with width 40 and a target at 500 with width 16, the two x limits
    // are 360 and 336, and _scrollTarget is moved only if it lies outside them. If the target is
    // wider than the zone, the second test wins and its right edge decides.
    double e = tx - deadzone->x;
    if (_scrollTarget->x > e) _scrollTarget->x = e;
    e = tx + target->get_width() - deadzone->x - deadzone->width;
    if (e > _scrollTarget->x) _scrollTarget->x = e;
    e = ty - deadzone->y;
    if (_scrollTarget->y > e) _scrollTarget->y = e;
    e = ty + target->get_height() - deadzone->y - deadzone->height;
    if (e > _scrollTarget->y) _scrollTarget->y = e;
  }
  // The lead applies to sprites only. The first step after follow records the position and so adds
  // nothing; later, a move of 3 pixels with a followLead of 2 shifts the scroll target by 6.
  if (dynamic_cast<GxSprite*>(target.get())) {
    if (!_lastTargetPosition) _lastTargetPosition = GxPoint::get(target->x, target->y);
    _scrollTarget->x += (target->x - _lastTargetPosition->x) * followLead->x;
    _scrollTarget->y += (target->y - _lastTargetPosition->y) * followLead->y;
    _lastTargetPosition->set(target->x, target->y);
  }
  if (followLerp == 0) {
    scroll->set(_scrollTarget->x, _scrollTarget->y);
  } else {
    // The lower limit avoids a division by zero when no time has passed. From 1e-6 up, the elapsed
    // time cancels out and each step covers 1 / (1 + followLerp) of the remaining way: half at 1,
    // a fifth at 4.
    const double e = std::max(GxG::elapsed, 1e-6);
    scroll->x += (_scrollTarget->x - scroll->x) * GxG::elapsed / (e * followLerp + e);
    scroll->y += (_scrollTarget->y - scroll->y) * GxG::elapsed / (e * followLerp + e);
  }
}

// Changes scroll but not _scrollTarget, so a camera that follows with a dead zone heads back to
// its own goal on the next update; setScrollTarget moves that goal.
void GxCamera::focusOn(GxPoint* point) {
  scroll->set(point->x - width * 0.5, point->y - height * 0.5);
}

void GxCamera::setScrollTarget(double x, double y) {
  if (_scrollTarget) _scrollTarget->set(x, y);
}

void GxCamera::setBounds(double x, double y, double width, double height, bool updateWorld) {
  if (!bounds) bounds = GxRect::get(0, 0, 0, 0);
  bounds->set(x, y, width, height);
  if (updateWorld && GxG::worldBounds) GxG::worldBounds->set(x, y, width, height);
  // Applies the new limits at once, but as a full step: following and running effects advance too.
  update();
}

// The bounds and dead zone are copied by value, so the cameras do not share rectangles, while the
// target is shared. The dead zone is taken over only along with a target, and style, lerp, scroll
// and zoom are left alone.
GxCamera* GxCamera::copyFrom(GxCamera* camera) {
  if (!camera->bounds) {
    bounds = nullptr;
  } else {
    if (!bounds) bounds = GxRect::get();
    bounds->copyFrom(camera->bounds.get());
  }
  target = camera->target;
  if (target) {
    if (!camera->deadzone) {
      deadzone = nullptr;
    } else {
      if (!deadzone) deadzone = GxRect::get();
      deadzone->copyFrom(camera->deadzone.get());
    }
  }
  return this;
}

void GxCamera::setSize(std::int32_t width, std::int32_t height) {
  set_width(width);
  set_height(height);
}

void GxCamera::setPosition(double x, double y) {
  this->x = x;
  this->y = y;
}

// Leaves zoom as it is. The offset is half the scaled size, and it reaches the display sprite when
// placeDisplaySprite next runs.
void GxCamera::setScale(double x, double y) {
  if (displaySprite) {
    displaySprite->scaleX = x;
    displaySprite->scaleY = y;
  }
  if (_displayOffset) {
    _displayOffset->x = width * 0.5 * x;
    _displayOffset->y = height * 0.5 * y;
  }
}

// Returns the camera's own work point, which the next getScale or a follow without a dead zone
// overwrites; copy the values to keep them.
GxPoint* GxCamera::getScale() {
  _point->x = displaySprite->scaleX;
  _point->y = displaySprite->scaleY;
  return _point.get();
}

// A size of 0 or less is ignored, though the value still comes back to the caller. Otherwise the
// clipping rectangle, offset and canvas position change together, which keeps the view centred on
// the display sprite.
std::int32_t GxCamera::set_width(std::int32_t value) {
  if (value <= 0) return value;
  width = value;
  if (canvas) {
    platform::Rectangle r = canvas->scrollRect.value_or(platform::Rectangle());
    r.width = value;
    canvas->scrollRect = r;
    _displayOffset->x = width * 0.5 * zoom;
    canvas->x = -width * 0.5;
  }
  return value;
}

std::int32_t GxCamera::set_height(std::int32_t value) {
  if (value <= 0) return value;
  height = value;
  if (canvas) {
    platform::Rectangle r = canvas->scrollRect.value_or(platform::Rectangle());
    r.height = value;
    canvas->scrollRect = r;
    _displayOffset->y = height * 0.5 * zoom;
    canvas->y = -height * 0.5;
  }
  return value;
}

double GxCamera::set_zoom(double value) {
  zoom = value == 0 ? defaultZoom : value;
  setScale(zoom, zoom);
  return zoom;
}

double GxCamera::set_alpha(double value) {
  alpha = std::clamp(value, 0.0, 1.0);
  if (canvas) canvas->alpha = value;
  return value;
}

double GxCamera::set_angle(double value) {
  angle = value;
  if (displaySprite) displaySprite->rotation = value;
  return value;
}

std::int32_t GxCamera::set_color(std::int32_t value) {
  // The top byte is dropped. 0xFF8000 gives multipliers of 1, 128 / 255 = 0.502 and 0; the
  // transform's other parts are kept because a copy of it is changed and written back.
  color = value & 0xFFFFFF;
  if (canvas) {
    platform::ColorTransform ct = canvas->transform.colorTransform;
    ct.redMultiplier = (color >> 16) / 255.0;
    ct.greenMultiplier = ((color >> 8) & 0xFF) / 255.0;
    ct.blueMultiplier = (color & 0xFF) / 255.0;
    canvas->transform.colorTransform = ct;
  }
  return value;
}

bool GxCamera::set_antialiasing(bool value) {
  return antialiasing = value;
}

// Finds the batch for the next tiles. Only the last batch is compared, even if an earlier one
// would match, because joining an earlier one would change what is drawn on top. Switching between
// two graphics therefore makes a new batch at each switch.
DrawStackItem* GxCamera::nextDrawStackItem(util::loaders::CachedGraphics* graphic, bool colored,
                                           std::int32_t blending, bool antialiasing) {
  DrawStackItem* cur = _currentStackItem.get();
  DrawStackItem* result;
  // The untouched batch at the head is filled in place, so a frame's first request takes nothing
  // from the free list.
  if (!cur->initialized) {
    cur->graphics = Ref<util::loaders::CachedGraphics>(graphic);
    cur->antialiasing = antialiasing;
    cur->colored = colored;
    cur->blending = blending;
    result = cur;
  } else if (cur->graphics.get() == graphic && cur->colored == colored &&
             cur->blending == blending && cur->antialiasing == antialiasing) {
    result = cur;
  } else {
    Ref<DrawStackItem> item;
    if (_storageHead) {
      item = _storageHead;
      _storageHead = item->next;
      // Cut off from the free list; otherwise the rest of that list would hang on the draw stack.
      item->next = nullptr;
    } else {
      item = make<DrawStackItem>();
    }
    item->graphics = Ref<util::loaders::CachedGraphics>(graphic);
    item->colored = colored;
    item->antialiasing = antialiasing;
    item->blending = blending;
    cur->next = item;
    _currentStackItem = item;
    result = item.get();
  }
  result->initialized = true;
  return result;
}

// The head stays with the camera for the next frame and only the batches behind it go to the free
// list, where another camera may pick them up.
void GxCamera::clearDrawStack() {
  if (!_headOfDrawStack) return;
  Ref<DrawStackItem> item = _headOfDrawStack->next;
  while (item) {
    // Read before next is pointed at the free list, or the rest of the chain would be lost.
    Ref<DrawStackItem> following = item->next;
    item->reset();
    item->next = _storageHead;
    _storageHead = item;
    item = following;
  }
  _headOfDrawStack->reset();
  _headOfDrawStack->next = nullptr;
  _currentStackItem = _headOfDrawStack;
}

// Opacity comes from fxAlpha alone, as the top byte of the colour is masked off. Without a target
// it draws on the camera's own canvas, over the whole unscaled view.
void GxCamera::fill(std::uint32_t color, bool, double fxAlpha, platform::Graphics* target) {
  if (fxAlpha == 0) return;
  platform::Graphics* g = target ? target : (canvas ? canvas->graphics.get() : nullptr);
  if (!g) return;
  g->beginFill(color & 0xFFFFFF, fxAlpha);
  g->drawRect(0, 0, width, height);
  g->endFill();
}

void GxCamera::render() {
  if (!canvas) return;
  for (DrawStackItem* item = _headOfDrawStack.get(); item; item = item->next.get()) {
    // A batch that got no data, or has lost its graphic, is passed over without ending the loop.
    if (item->position <= 0 || !item->graphics) continue;
    system::layer::TileSheetData* sheet = item->graphics->get_tilesheet();
    if (!sheet) continue;
    const std::int32_t flags = (item->colored ? 28 : 24) | item->blending;
    sheet->tileSheet->drawTiles(*canvas->graphics, item->drawData,
                                antialiasing || item->antialiasing, flags, item->position);
    ++system::layer::TileSheetExt::_DRAWCALLS;
  }
}

void GxCamera::drawFX() {
  if (!canvas) return;
  auto overlay = [this](std::uint32_t color, double amount) {
    std::uint32_t a = (color >> 24) & 0xFF;
    // A colour given without an alpha byte counts as opaque. 0x80FFFFFF at an amount of 0.5 is
    // drawn with 0.5 * 128 / 255 = 0.251.
    if (a == 0) a = 255;
    fill(color & 0xFFFFFF, true, amount * a / 255.0, canvas->graphics.get());
  };
  if (_fxFlashAlpha > 0) overlay(_fxFlashColor, _fxFlashAlpha);
  // Drawn after the flash, so a full fade hides a flash that is still running.
  if (_fxFadeAlpha > 0) overlay(_fxFadeColor, _fxFadeAlpha);
}

void GxCamera::flash(std::uint32_t color, double duration, Callback onComplete, bool force) {
  if (!force && _fxFlashAlpha > 0) return;
  _fxFlashColor = color;
  // Also prevents a division by zero in updateFlash: any elapsed time divided by TINY ends the
  // effect in that step.
  _fxFlashDuration = duration <= 0 ? TINY : duration;
  _fxFlashComplete = std::move(onComplete);
  _fxFlashAlpha = 1;
}

void GxCamera::fade(std::uint32_t color, double duration, bool fadeIn, Callback onComplete,
                    bool force) {
  if (!force && _fxFadeAlpha > 0) return;
  _fxFadeColor = color;
  _fxFadeDuration = duration <= 0 ? TINY : duration;
  _fxFadeIn = fadeIn;
  _fxFadeComplete = std::move(onComplete);
  // updateFade runs only strictly between 0 and 1, so each direction starts just inside its end. A
  // finished fade-out stays at 1 and keeps covering the view; from then on only stopFX, or a new
  // fade with force, changes it.
  _fxFadeAlpha = fadeIn ? 0.999999 : TINY;
}

void GxCamera::shake(double intensity, double duration, Callback onComplete, bool force,
                     std::int32_t direction) {
  if (!_fxShakeOffset) return;  // destroyed
  // A shake counts as running by its offset, which is still 0 until updateShake has run, so a
  // second call before that replaces the first without force.
  if (!force && (_fxShakeOffset->x != 0 || _fxShakeOffset->y != 0)) return;
  _fxShakeIntensity = intensity;
  _fxShakeDuration = duration;
  _fxShakeComplete = std::move(onComplete);
  _fxShakeDirection = direction;
  _fxShakeOffset->set(0, 0);
}

// Also puts the shake displacement back: a view whose effects were stopped
// stands still, and a later unforced shake is not refused.
void GxCamera::stopFX() {
  _fxFlashAlpha = 0;
  _fxFadeAlpha = 0;
  _fxShakeDuration = 0;
  if (_fxShakeOffset) _fxShakeOffset->set(0, 0);
  placeDisplaySprite();
}

void GxCamera::updateFlash() {
  if (_fxFlashAlpha <= 0) return;
  _fxFlashAlpha -= GxG::elapsed / _fxFlashDuration;
  if (_fxFlashAlpha <= 0 && _fxFlashComplete) {
    // A copy is called, because the callback may start another flash or destroy the camera and so
    // replace the stored function while it runs.
    Callback done = _fxFlashComplete;
    done();
  }
}

void GxCamera::updateFade() {
  if (!(_fxFadeAlpha > 0 && _fxFadeAlpha < 1)) return;
  // A fade of 2 seconds at 0.02 seconds a step changes by 0.01 each time, about 100 steps in all.
  const double step = GxG::elapsed / _fxFadeDuration;
  if (_fxFadeIn) {
    _fxFadeAlpha -= step;
    if (_fxFadeAlpha <= 0) {
      // Settled before the callback, so a fade that the callback starts is not overwritten, and
      // after a fade-in it needs no force.
      _fxFadeAlpha = 0;
      if (_fxFadeComplete) {
        Callback done = _fxFadeComplete;
        done();
      }
    }
  } else {
    _fxFadeAlpha += step;
    if (_fxFadeAlpha >= 1) {
      _fxFadeAlpha = 1;
      if (_fxFadeComplete) {
        Callback done = _fxFadeComplete;
        done();
      }
    }
  }
}

// An earlier effect's completion may have destroyed the camera.
void GxCamera::updateShake() {
  if (!(_fxShakeDuration > 0 && allowShake) || !_fxShakeOffset) return;
  _fxShakeDuration -= GxG::elapsed;
  if (_fxShakeDuration <= 0) {
    // Back to 0 before the callback, so the callback can start another shake without force.
    _fxShakeOffset->set(0, 0);
    if (_fxShakeComplete) {
      Callback done = _fxShakeComplete;
      done();
    }
  } else {
    // With an intensity of 0.05, a width of 320 and zoom 2, random values from 0 to 1 give offsets
    // from -32 to 32. An axis that the direction leaves out keeps its 0.
    if (_fxShakeDirection == SHAKE_BOTH_AXES || _fxShakeDirection == SHAKE_HORIZONTAL_ONLY)
      _fxShakeOffset->x = (util::GxRandom::nextFloat() * _fxShakeIntensity * width * 2 -
                           _fxShakeIntensity * width) *
                          zoom;
    if (_fxShakeDirection == SHAKE_BOTH_AXES || _fxShakeDirection == SHAKE_VERTICAL_ONLY)
      _fxShakeOffset->y = (util::GxRandom::nextFloat() * _fxShakeIntensity * height * 2 -
                           _fxShakeIntensity * height) *
                          zoom;
  }
  if (target) placeDisplaySprite();
}

void GxCamera::registerClass() {
  // The class-wide state this class keeps, put back at start-up and game reset.
  system::EngineStart::addModuleReset(&resetStatics, &clearStorage);
  // The defaults of 0 for size and zoom make construct take the game's size and defaultZoom. Size,
  // zoom and colour are properties written through their setters, so a change by name also reaches
  // the canvas and display sprite; x and y are plain fields.
  ClassBuilder<GxCamera>("gx.GxCamera")
      .extends<GxBasic>()
      .constructor<double, double, std::int32_t, std::int32_t, double>({0.0, 0.0, 0, 0, 0.0})
      .field("allowShake", &GxCamera::allowShake)
      .field("x", &GxCamera::x)
      .field("y", &GxCamera::y)
      .field("style", &GxCamera::style)
      .field("target", &GxCamera::target)
      .field("followLerp", &GxCamera::followLerp)
      .field("deadzone", &GxCamera::deadzone)
      .field("bounds", &GxCamera::bounds)
      .field("scroll", &GxCamera::scroll)
      .field("bgColor", &GxCamera::bgColor)
      .field("useBgAlphaBlending", &GxCamera::useBgAlphaBlending)
      .field("displaySprite", &GxCamera::displaySprite)
      .property("width", &GxCamera::width, &GxCamera::set_width)
      .property("height", &GxCamera::height, &GxCamera::set_height)
      .property("zoom", &GxCamera::zoom, &GxCamera::set_zoom)
      .property("alpha", &GxCamera::alpha, &GxCamera::set_alpha)
      .property("angle", &GxCamera::angle, &GxCamera::set_angle)
      .property("color", &GxCamera::color, &GxCamera::set_color)
      .property("antialiasing", &GxCamera::antialiasing, &GxCamera::set_antialiasing)
      .field("followLead", &GxCamera::followLead)
      .field("_displayOffset", &GxCamera::_displayOffset)
      .field("_fxFlashAlpha", &GxCamera::_fxFlashAlpha)
      .field("_fxFadeAlpha", &GxCamera::_fxFadeAlpha)
      .field("_fxShakeDuration", &GxCamera::_fxShakeDuration)
      .field("_fxShakeOffset", &GxCamera::_fxShakeOffset)
      .field("_point", &GxCamera::_point)
      .field("canvas", &GxCamera::canvas)
      .method("update", &GxCamera::update)
      .method("follow", &GxCamera::follow, {GxCamera::STYLE_LOCKON, nullptr, 0.0})
      .method("updateFollow", &GxCamera::updateFollow)
      .method("focusOn", &GxCamera::focusOn)
      .method("setBounds", &GxCamera::setBounds, {0.0, 0.0, 0.0, 0.0, false})
      .method("copyFrom", &GxCamera::copyFrom)
      .method("setSize", &GxCamera::setSize)
      .method("setPosition", &GxCamera::setPosition, {0.0, 0.0})
      .method("setScale", &GxCamera::setScale)
      .method("getScale", &GxCamera::getScale)
      .method("clearDrawStack", &GxCamera::clearDrawStack)
      .method("render", &GxCamera::render)
      .method("drawFX", &GxCamera::drawFX)
      .method("stopFX", &GxCamera::stopFX)
      .method("updateFlash", &GxCamera::updateFlash)
      .method("updateFade", &GxCamera::updateFade)
      .method("updateShake", &GxCamera::updateShake);
}

}  // namespace gx
