/*
 * Helpers that change sprites and other game objects in place: alpha masks, placement on the
 * screen, vector shapes, fills, flicker and fades. The shape functions share one off-screen
 * drawing surface: it is cleared and styled, the path is drawn on it, and endDraw stamps the
 * result onto the sprite's pixels and refreshes its frames. Because that surface is shared, one
 * shape must be finished before the next begins. Most functions hand back the object they were
 * given, so calls can be chained.
 */
#include "gx/util/GxSpriteUtil.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "gx/GxGWorld.h"
#include "gx/GxSprite.h"
#include "gx/system/frontEnds/BitmapFrontEnd.h"
#include "gx/tweens/misc/ColorTween.h"
#include "runtime/Class.h"
#include "runtime/Dynamic.h"
#include "runtime/Error.h"
#include "runtime/Function.h"
#include "runtime/Make.h"
#include "runtime/Object.h"
#include "runtime/Record.h"
#include "runtime/Ref.h"

namespace gx::util {

using platform::BitmapData;

namespace {

// Drops the alpha byte: 0x80FF0000 gives 0xFF0000.
std::uint32_t rgbOf(std::int32_t color) {
  return static_cast<std::uint32_t>(color) & 0xFFFFFFu;
}

// The top byte scaled to 0 to 1: 0x80FF0000 gives 128 / 255, about 0.5. A colour written without
// its alpha byte, such as 0xFF0000, therefore comes out fully transparent.
double alphaOf(std::int32_t color) {
  return ((static_cast<std::uint32_t>(color) >> 24) & 0xFF) / 255.0;
}

// A picture named by an asset path (read afresh), a bitmap class (a new
// instance) or a bitmap (copied when asked); null for anything else.
Ref<BitmapData> pictureOf(const Dynamic& value, bool copy) {
  if (value.isString()) return system::frontEnds::BitmapFrontEnd::loadAsset(value.asString());
  if (value.isClass()) {
    Ref<Object> made;
    // A class that cannot be created counts as no picture, so the error ends here and the caller
    // sees null.
    try {
      made = value.asClass()->create();
    } catch (const Error&) {
      return nullptr;
    }
    if (auto* bmp = dynamic_cast<BitmapData*>(made.get())) return Ref<BitmapData>(bmp);
    // An instance that is not itself a bitmap may still carry one in its bitmapData field.
    if (made && hasField(Dynamic(made), "bitmapData"))
      return getField(Dynamic(made), "bitmapData").to<Ref<BitmapData>>();
    return nullptr;
  }
  auto* bmp = value.isObject() ? dynamic_cast<BitmapData*>(value.asObject()) : nullptr;
  if (!bmp) return nullptr;
  // A caller that will write to the bitmap asks for a copy; without one the change would show in
  // the bitmap passed in.
  return copy ? bmp->clone() : Ref<BitmapData>(bmp);
}

// With no callback the tween gets null options; otherwise a record whose single field "complete"
// holds it.
tweens::GxTween::Options completeOptions(const tweens::GxTween::Complete& onComplete) {
  if (!onComplete) return nullptr;
  return tweens::GxTween::Options(
      new Record{{"complete", Convert<tweens::GxTween::Complete>::to(onComplete)}});
}

}  // namespace

// Creates the shared surface on first use and returns the same one afterwards. The sprite and its
// graphics are set together, so testing the sprite covers both.
platform::Graphics& GxSpriteUtil::canvas() {
  if (!shapeGfxSprite) {
    shapeGfxSprite = make<platform::Sprite>();
    shapeGfx = shapeGfxSprite->graphics.get();
  }
  return *shapeGfx;
}

// The source is copied because its alpha channel is overwritten; the mask is just read. If either
// picture cannot be had the result is null and output stays untouched, whereas alphaMaskGxSprite
// returns its output in that case.
GxSprite* GxSpriteUtil::alphaMask(GxSprite* output, const Dynamic& source, const Dynamic& mask) {
  if (!output) return nullptr;
  Ref<BitmapData> picture = pictureOf(source, true);
  if (!picture) return nullptr;
  Ref<BitmapData> alpha = pictureOf(mask, false);
  if (!alpha) return nullptr;
  picture->copyChannel(*alpha, platform::Rectangle(0, 0, picture->width(), picture->height()),
                       platform::Point(0, 0), BitmapData::ALPHA, BitmapData::ALPHA);
  output->set_pixels(picture);
  return output;
}

GxSprite* GxSpriteUtil::alphaMaskGxSprite(GxSprite* sprite, GxSprite* mask, GxSprite* output) {
  if (!sprite || !mask || !output) return output;
  // Brings the sprite's frame up to date before its pixels are taken.
  sprite->calcFrame(true);
  Ref<BitmapData> pixels = sprite->get_pixels();
  Ref<BitmapData> alpha = mask->get_pixels();
  if (!pixels || !alpha) return output;
  // Masking a clone leaves the source sprite's own pixels unchanged, unless output is that same
  // sprite.
  Ref<BitmapData> copy = pixels->clone();
  copy->copyChannel(*alpha, platform::Rectangle(0, 0, sprite->get_width(), sprite->get_height()),
                    platform::Point(0, 0), BitmapData::ALPHA, BitmapData::ALPHA);
  output->set_pixels(copy);
  return output;
}

// A sprite wraps once its whole frame is past an edge: on a 640 wide screen, a 32 wide frame at x
// = -32 moves to 640. The else matters, since a sprite just placed at 640 would otherwise meet the
// right-hand test and go on to 0 in the same call.
GxSprite* GxSpriteUtil::screenWrap(GxSprite* sprite, bool left, bool right, bool top, bool bottom) {
  if (!sprite) return sprite;
  if (left && sprite->x + sprite->frameWidth <= 0)
    sprite->set_x(GxG::width);
  else if (right && sprite->x >= GxG::width)
    sprite->set_x(0);
  if (top && sprite->y + sprite->frameHeight <= 0)
    sprite->set_y(GxG::height);
  else if (bottom && sprite->y >= GxG::height)
    sprite->set_y(0);
  return sprite;
}

GxSprite* GxSpriteUtil::bound(GxSprite* sprite, double minX, double maxX, double minY,
                              double maxY) {
  if (!sprite) return sprite;
  // Zero or less stands for the screen size, so a maximum of 0 or below cannot be asked for.
  if (maxX <= 0) maxX = GxG::width;
  if (maxY <= 0) maxY = GxG::height;
  // The limit applies to the sprite's left edge, so its frame size comes off: with a maximum of
  // 100 and a 32 wide frame, x stops at 68.
  maxX -= sprite->frameWidth;
  maxY -= sprite->frameHeight;
  double x = minX > sprite->x ? minX : sprite->x;
  // The upper limit is applied last and wins when the area is smaller than the frame: from 0 to 20
  // with a 32 wide frame, x ends at -12. The same holds for y.
  if (x > maxX) x = maxX;
  sprite->set_x(x);
  double y = minY > sprite->y ? minY : sprite->y;
  if (y > maxY) y = maxY;
  sprite->set_y(y);
  return sprite;
}

void GxSpriteUtil::space(const std::vector<GxObject*>& objects, std::int32_t startX,
                         std::int32_t startY, std::int32_t horizontalSpacing,
                         std::int32_t verticalSpacing, bool) {
  for (std::size_t i = 0; i < objects.size(); ++i) {
    // A null entry still uses up its place, since positions follow the index: from 10 in steps of
    // 20, the third object stands at 50 even if the second is null.
    if (!objects[i]) continue;
    const auto n = static_cast<std::int32_t>(i);
    objects[i]->set_x(startX + n * horizontalSpacing);
    objects[i]->set_y(startY + n * verticalSpacing);
  }
}

GxObject* GxSpriteUtil::screenCenter(GxObject* object, bool horizontally, bool vertically) {
  if (!object) return object;
  // Half the screen minus half the object: 640 and 100 give 270.
  if (horizontally) object->set_x(GxG::width * 0.5 - object->get_width() * 0.5);
  if (vertically) object->set_y(GxG::height * 0.5 - object->get_height() * 0.5);
  return object;
}

// Does its own setup in place of beginDraw, with a fill of alpha 0, so the stroke from lineStyle
// is what can show.
GxSprite* GxSpriteUtil::drawLine(GxSprite* sprite, double startX, double startY, double endX,
                                 double endY, LineStyleRecord* lineStyle,
                                 DrawStyleRecord* drawStyle) {
  platform::Graphics& g = canvas();
  g.clear();
  if (lineStyle) setLineStyle(lineStyle);
  g.beginFill(0, 0.0);
  g.moveTo(startX, startY);
  g.lineTo(endX, endY);
  return endDraw(sprite, drawStyle);
}

// The pattern of the shape functions: beginDraw clears and styles the surface, the path goes on
// it, endDraw copies it to the sprite. A null sprite is noticed just in that last step and is
// returned as it came.
GxSprite* GxSpriteUtil::drawRect(GxSprite* sprite, double x, double y, double width, double height,
                                 std::int32_t color, LineStyleRecord* lineStyle,
                                 FillStyleRecord* fillStyle, DrawStyleRecord* drawStyle) {
  beginDraw(color, lineStyle, fillStyle);
  canvas().drawRect(x, y, width, height);
  return endDraw(sprite, drawStyle);
}

GxSprite* GxSpriteUtil::drawRoundRect(GxSprite* sprite, double x, double y, double width,
                                      double height, double ellipseWidth, double ellipseHeight,
                                      std::int32_t color, LineStyleRecord* lineStyle,
                                      FillStyleRecord* fillStyle, DrawStyleRecord* drawStyle) {
  beginDraw(color, lineStyle, fillStyle);
  canvas().drawRoundRect(x, y, width, height, ellipseWidth, ellipseHeight);
  return endDraw(sprite, drawStyle);
}

// The defaults centre the circle on the sprite's own frame: its bitmap's
// pixels, not its place in the world.
GxSprite* GxSpriteUtil::drawCircle(GxSprite* sprite, double x, double y, double radius,
                                   std::int32_t color, LineStyleRecord* lineStyle,
                                   FillStyleRecord* fillStyle, DrawStyleRecord* drawStyle) {
  // Tested up front, unlike in drawRect, because the defaults below read the sprite's frame size.
  if (!sprite) return sprite;
  // Exactly -1 means "use the centre", so a circle cannot be centred on that coordinate. A radius
  // below 1 becomes half the shorter side, 15 for a 40 by 30 frame.
  if (x == -1) x = sprite->frameWidth * 0.5;
  if (y == -1) y = sprite->frameHeight * 0.5;
  if (radius < 1) radius = std::min(sprite->frameWidth, sprite->frameHeight) * 0.5;
  beginDraw(color, lineStyle, fillStyle);
  canvas().drawCircle(x, y, radius);
  return endDraw(sprite, drawStyle);
}

GxSprite* GxSpriteUtil::drawEllipse(GxSprite* sprite, double x, double y, double width,
                                    double height, std::int32_t color, LineStyleRecord* lineStyle,
                                    FillStyleRecord* fillStyle, DrawStyleRecord* drawStyle) {
  beginDraw(color, lineStyle, fillStyle);
  canvas().drawEllipse(x, y, width, height);
  return endDraw(sprite, drawStyle);
}

GxSprite* GxSpriteUtil::drawTriangle(GxSprite* sprite, double x, double y, double height,
                                     std::int32_t color, LineStyleRecord* lineStyle,
                                     FillStyleRecord* fillStyle, DrawStyleRecord* drawStyle) {
  beginDraw(color, lineStyle, fillStyle);
  platform::Graphics& g = canvas();
  // Apex first, then the two base corners and back. The base is as wide as the triangle is high:
  // height 10 at the origin gives (5, 0), (10, 10) and (0, 10).
  g.moveTo(x + height / 2, y);
  g.lineTo(x + height, y + height);
  g.lineTo(x, y + height);
  g.lineTo(x + height / 2, y);
  return endDraw(sprite, drawStyle);
}

GxSprite* GxSpriteUtil::drawPolygon(GxSprite* sprite, const std::vector<Ref<GxPoint>>& vertices,
                                    std::int32_t color, LineStyleRecord* lineStyle,
                                    FillStyleRecord* fillStyle, DrawStyleRecord* drawStyle) {
  // The path needs a starting point, so an empty list or a null first vertex draws nothing. Later
  // null vertices are skipped, which joins their neighbours directly.
  if (vertices.empty() || !vertices.front()) return sprite;
  beginDraw(color, lineStyle, fillStyle);
  platform::Graphics& g = canvas();
  g.moveTo(vertices.front()->x, vertices.front()->y);
  for (std::size_t i = 1; i < vertices.size(); ++i)
    if (vertices[i]) g.lineTo(vertices[i]->x, vertices[i]->y);
  return endDraw(sprite, drawStyle);
}

void GxSpriteUtil::beginDraw(std::int32_t fillColor, LineStyleRecord* lineStyle,
                             FillStyleRecord* fillStyle) {
  platform::Graphics& g = canvas();
  // Without this the previous shape would still be on the shared surface and be stamped onto this
  // sprite as well.
  g.clear();
  if (lineStyle) setLineStyle(lineStyle);
  // A style takes effect only with hasFill set to true. Otherwise, even when hasFill is false, the
  // plain fillColor is used; for no visible fill, pass a colour with zero alpha. A style that
  // fills but names no colour gets 0, which is transparent.
  if (fillStyle && fillStyle->hasFill.value_or(false)) {
    const std::int32_t c = fillStyle->color.value_or(0);
    g.beginFill(rgbOf(c), alphaOf(c));
  } else {
    g.beginFill(rgbOf(fillColor), alphaOf(fillColor));
  }
}

GxSprite* GxSpriteUtil::endDraw(GxSprite* sprite, DrawStyleRecord* drawStyle) {
  canvas().endFill();
  return updateSpriteGraphic(sprite, drawStyle);
}

GxSprite* GxSpriteUtil::updateSpriteGraphic(GxSprite* sprite, DrawStyleRecord* drawStyle) {
  // Stands in for a missing style and lives until the function returns, so the pointer to it stays
  // valid below.
  DrawStyleRecord plain;
  if (!drawStyle) drawStyle = &plain;
  // This default is stored in the caller's own record, even when the sprite is null.
  if (!drawStyle->smoothing) drawStyle->smoothing = false;
  if (!sprite) return sprite;
  // Called for its side effect: the surface must exist before it is dereferenced below, also when
  // nothing has been drawn yet.
  canvas();
  if (Ref<BitmapData> pixels = sprite->get_pixels()) {
    const DrawStyleRecord& d = *drawStyle;
    pixels->draw(*shapeGfxSprite, d.matrix ? &*d.matrix : nullptr,
                 d.colorTransform ? &*d.colorTransform : nullptr,
                 d.blendMode.value_or(platform::BlendMode::NORMAL),
                 d.clipRect ? &*d.clipRect : nullptr, *d.smoothing);
  }
  // The frame bitmaps are made from the pixels, so they are reset after the drawing, not before
  // it.
  sprite->dirty = true;
  sprite->resetFrameBitmapDatas();
  return sprite;
}

void GxSpriteUtil::setLineStyle(LineStyleRecord* lineStyle) {
  if (!lineStyle) return;
  LineStyleRecord& l = *lineStyle;
  // No colour means opaque black. A given colour brings its own alpha byte, so 0xFF0000 draws an
  // invisible line and 0xFFFF0000 a solid red one.
  const std::uint32_t rgb = l.color ? rgbOf(*l.color) : 0;
  const double alpha = l.color ? alphaOf(*l.color) : 1.0;
  // These two defaults are written back into the caller's record; the others apply to this call
  // alone.
  if (!l.pixelHinting) l.pixelHinting = false;
  if (!l.miterLimit) l.miterLimit = 3;
  canvas().lineStyle(l.thickness.value_or(std::numeric_limits<double>::quiet_NaN()), rgb, alpha,
                     *l.pixelHinting, l.scaleMode.value_or(platform::LineScaleMode::NORMAL),
                     l.capsStyle.value_or(platform::CapsStyle::ROUND),
                     l.jointStyle.value_or(platform::JointStyle::ROUND), *l.miterLimit);
}

GxSprite* GxSpriteUtil::fill(GxSprite* sprite, std::int32_t fillColor) {
  if (!sprite) return sprite;
  Ref<BitmapData> pixels = sprite->get_pixels();
  // The colour goes in whole, alpha byte included, and replaces what was there instead of blending
  // with it.
  if (pixels) pixels->fillRect(pixels->rect(), static_cast<std::uint32_t>(fillColor));
  // When the sprite hands out its frame bitmap as its pixels, the fill has already reached the
  // frame and dirty is left as it was.
  if (pixels != sprite->framePixels) sprite->dirty = true;
  sprite->resetFrameBitmapDatas();
  return sprite;
}

// Forwards to GxFlicker and returns the object for chaining. The callbacks are moved on, as they
// are not needed here afterwards.
GxObject* GxSpriteUtil::flicker(GxObject* object, double duration, double interval,
                                bool endVisibility, bool forceRestart,
                                effects::GxFlicker::Callback completionCallback,
                                effects::GxFlicker::Callback progressCallback) {
  effects::GxFlicker::flicker(object, duration, interval, endVisibility, forceRestart,
                              std::move(completionCallback), std::move(progressCallback));
  return object;
}

bool GxSpriteUtil::isFlickering(GxObject* object) {
  return effects::GxFlicker::isFlickering(object);
}

GxObject* GxSpriteUtil::stopFlickering(GxObject* object) {
  effects::GxFlicker::stopFlickering(object);
  return object;
}

GxSprite* GxSpriteUtil::fadeIn(GxSprite* sprite, double duration, std::optional<bool> resetAlpha,
                               tweens::GxTween::Complete onComplete) {
  if (!sprite) return sprite;
  // Must come before the tween is made, which takes the current alpha as its start: with the reset
  // the fade runs from 0 to 1, without it from wherever the sprite stands.
  if (resetAlpha.value_or(false)) sprite->set_alpha(0);
  tweens::GxTween::color(sprite, duration, sprite->color, sprite->color, sprite->alpha, 1,
                         completeOptions(onComplete));
  return sprite;
}

GxSprite* GxSpriteUtil::fadeOut(GxSprite* sprite, double duration, std::optional<bool> fadeToBlack,
                                tweens::GxTween::Complete onComplete) {
  if (!sprite) return sprite;
  // The tween moves colour and alpha together. Without fadeToBlack both colour ends are the same,
  // so just the alpha changes, down to 0.
  const std::int32_t to =
      fadeToBlack.value_or(false) ? static_cast<std::int32_t>(0xFF000000u) : sprite->color;
  tweens::GxTween::color(sprite, duration, sprite->color, to, sprite->alpha, 0,
                         completeOptions(onComplete));
  return sprite;
}

}  // namespace gx::util
