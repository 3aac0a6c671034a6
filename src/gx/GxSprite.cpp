/*
 * Gives a world object a picture: a loader puts a cached bitmap in cachedGraphics and the area to
 * cut up in region, then updateFrameData slices that area into framesData and picks the current
 * frame. The loaders set the graphics and region first, call updateFrameData next and resetHelpers
 * after it, because each step reads what the one before left. Drawing copies no pixels: draw
 * appends a record with position, tile, matrix and tint to the draw stack of the cameras that see
 * the sprite. A separate copy of the current frame, framePixels, serves pixel tests and stamping
 * and is rebuilt on demand while dirty is set. After destroy the points and animation are null,
 * which is why many methods check destroyed() before touching them.
 */
#include "gx/GxSprite.h"

#include <algorithm>
#include <cmath>

#include "gx/GxCamera.h"
#include "gx/GxGFrontEnds.h"
#include "gx/GxGWorld.h"
#include "gx/system/GraphicDefault.h"
#include "gx/system/frontEnds/BitmapFrontEnd.h"
#include "gx/util/GxDestroyUtil.h"
#include "gx/util/loaders/TexturePackerData.h"
#include "gx/util/loaders/TextureRegion.h"
#include "runtime/Class.h"
#include "runtime/ClassBuilder.h"
#include "runtime/Dynamic.h"
#include "runtime/Make.h"
#include "runtime/Num.h"
#include "runtime/Object.h"
#include "runtime/Ref.h"

namespace gx {

using system::layer::Region;
using system::layer::frames::FrameType;
using system::layer::frames::GxFrame;
using util::GxPoint;
using util::loaders::CachedGraphics;

// The base construct ends by running initVars, so animation and the points already exist when
// loadGraphic uses them. The size starts at 0 and is filled in by the loader.
void GxSprite::construct(double x, double y, const Dynamic& simpleGraphic) {
  GxObject::construct(x, y, 0, 0);
  if (!simpleGraphic.isNull()) loadGraphic(simpleGraphic);
}

// Starts with no offset and a scale of 1. The origin at (0, 0) holds until a loader's resetHelpers
// moves it to the middle of the frame.
void GxSprite::initVars() {
  GxObject::initVars();
  animation = make<animation::GxAnimationController>(this);
  offset = GxPoint::get(0, 0);
  origin = GxPoint::get(0, 0);
  scale = GxPoint::get(1, 1);
}

void GxSprite::destroy() {
  GxObject::destroy();
  if (animation) animation->destroy();
  animation = nullptr;
  offset = util::GxDestroyUtil::put(offset);
  origin = util::GxDestroyUtil::put(origin);
  scale = util::GxDestroyUtil::put(scale);
  if (framePixels) framePixels->dispose();
  framePixels = nullptr;
  colorTransform.reset();
  // Through the setter, so that the number used by draw is reset along with the name.
  set_blend("");
  set_frame(nullptr);
  framesData = nullptr;
  // set_frame(nullptr) falls back to the first frame while framesData is still set, so the
  // reference is cleared once more by hand.
  frame = nullptr;
  set_cachedGraphics(nullptr);
  region = nullptr;
}

// The base update runs first, so the object has already moved when the animation steps. The null
// check covers a sprite that has been destroyed.
void GxSprite::update() {
  GxObject::update();
  if (animation) animation->update();
}

// Answers 0 without graphics or without a bitmap, so the loaders can size regions and rectangles
// with no check of their own.
std::int32_t GxSprite::bitmapWidth() const {
  return cachedGraphics && cachedGraphics->bitmap ? cachedGraphics->bitmap->width() : 0;
}

std::int32_t GxSprite::bitmapHeight() const {
  return cachedGraphics && cachedGraphics->bitmap ? cachedGraphics->bitmap->height() : 0;
}

GxSprite* GxSprite::loadGraphic(const Dynamic& graphic, bool animated, std::int32_t width,
                                std::int32_t height, bool unique, const std::string& key) {
  if (destroyed()) return this;
  Ref<CachedGraphics> entry = GxG::bitmap ? GxG::bitmap->add(graphic, unique, key) : nullptr;
  // A picture that cannot be loaded leaves the sprite as it was, with its former graphics and
  // frame.
  if (!entry || !entry->bitmap) return this;
  // A value above 0 tells Reach and isSimpleRender that the turns are in the sheet already, so a
  // leftover one would make draw ignore angle for this picture.
  bakedRotationAngle = 0;
  set_cachedGraphics(entry.get());
  const std::int32_t bw = bitmapWidth(), bh = bitmapHeight();
  // Guesses the frame size when none is given. An animated strip is taken to have square frames as
  // high as the bitmap: 64 by 16 gives 16 by 16. The caps handle the upright case: for 16 by 64
  // the width first becomes 64, is cut to 16, and the height then follows it. Without animation
  // the frame is the whole bitmap.
  if (width == 0) {
    width = animated ? bh : bw;
    if (width > bw) width = bw;
  }
  if (height == 0) {
    height = animated ? width : bh;
    if (height > bh) height = bh;
  }
  auto* textureRegion = graphic.isObject()
                            ? dynamic_cast<util::loaders::TextureRegion*>(graphic.asObject())
                            : nullptr;
  if (textureRegion && textureRegion->region) {
    // Works on a clone, as the tile size may be filled in below and the caller's region must keep
    // its own values.
    region = textureRegion->region->clone();
    // A tile size in the region wins over the width and height arguments. A region without one
    // becomes a single tile as large as itself.
    if (region->tileWidth > 0)
      width = region->tileWidth;
    else
      region->tileWidth = region->width;
    if (region->tileHeight > 0)
      height = region->tileHeight;
    else
      region->tileHeight = region->height;
  } else {
    // The tile is one frame, while the region's own width and height span the whole bitmap, so
    // that it can be cut into several frames.
    region = make<Region>(0, 0, width, height);
    region->width = bw;
    region->height = bh;
  }
  frameWidth = width;
  set_width(width);
  frameHeight = height;
  set_height(height);
  // The animations belong to the previous picture's frames, so they go before the new frames are
  // cut.
  animation->destroyAnimations();
  updateFrameData();
  // Has to follow updateFrameData, because set_frame may change frameWidth and frameHeight, from
  // which the origin and the half sizes are taken.
  resetHelpers();
  return this;
}

namespace {

// The picture of a rotation sheet: the region of a texture region, or the
// square frame of a strip; a new bitmap of the platform's defaults.
Ref<platform::BitmapData> bakedBrush(const Ref<platform::BitmapData>& full,
                                     util::loaders::TextureRegion* textureRegion,
                                     std::int32_t frame) {
  platform::Rectangle cut;
  if (textureRegion) {
    const Region& r = *textureRegion->region;
    cut.setTo(r.startX, r.startY, r.width, r.height);
  } else {
    const std::int32_t side = full->height();
    // Finds the square by its number, counting along a row and then down. With squares of 16 in a
    // bitmap 64 wide, frame 5 gives 80, which wraps to row 80 / 64 = 1 (y = 16) and x = 80 % 64 =
    // 16. The product is taken in 64 bits so that a large frame number cannot overflow.
    std::int64_t rx = static_cast<std::int64_t>(side) * frame, ry = 0;
    if (rx >= full->width()) {
      ry = rx / full->width() * side;
      rx %= full->width();
    }
    cut.setTo(static_cast<double>(rx), static_cast<double>(ry), side, side);
  }
  // An area with less than one pixel on a side, or larger than a bitmap may be, yields null, and
  // loadRotatedGraphic then gives up.
  if (cut.width < 1 || cut.height < 1 || cut.width > platform::BitmapData::MAX_SIZE ||
      cut.height > platform::BitmapData::MAX_SIZE)
    return nullptr;
  auto brush = make<platform::BitmapData>(toInt(cut.width), toInt(cut.height));
  brush->copyPixels(*full, cut, platform::Point());
  return brush;
}

}  // namespace

// Draws the picture at evenly spaced turns into the cells of one sheet, so that later a turn is
// shown by choosing a frame instead of rotating. The sheet is cached under a key made from its
// source and layout, and a second sprite with the same key skips the drawing. Null means that no
// sheet could be made.
GxSprite* GxSprite::loadRotatedGraphic(const Dynamic& graphic, std::int32_t rotations,
                                       std::int32_t frameNumber, bool antiAliasing, bool autoBuffer,
                                       const std::string& key) {
  // The layout divides by the rotation count and by the rows.
  rotations = std::max(rotations, 1);
  // Rounded down, so the grid is at least as wide as it is high: 16 turns give 4 rows, 10 give 3.
  // With rotations at least 1 there is at least one row to divide by.
  const std::int32_t rows = toInt(std::sqrt(static_cast<double>(rotations)));
  Ref<CachedGraphics> source = GxG::bitmap ? GxG::bitmap->add(graphic, false, key) : nullptr;
  if (!source || !source->bitmap) return nullptr;
  Ref<platform::BitmapData> brush = source->bitmap;
  auto* textureRegion = graphic.isObject()
                            ? dynamic_cast<util::loaders::TextureRegion*>(graphic.asObject())
                            : nullptr;
  if (textureRegion && !textureRegion->region) return nullptr;
  // Without a frame number or a texture region the whole bitmap is the brush.
  if (frameNumber >= 0 || textureRegion) brush = bakedBrush(brush, textureRegion, frameNumber);
  if (!brush) return nullptr;
  std::int32_t max = std::max(brush->width(), brush->height());
  // Leaves room for the corners while the picture turns: the diagonal of a square is about 1.42
  // times its side, so a 32 pixel brush gets cells of 48.
  if (autoBuffer) max = toInt(max * 1.5);
  // Rounds up so that the turns fit: 10 turns in 3 rows take (10 + 2) / 3 = 4 columns. The loop
  // fills the two spare cells as well, with turns of 360 and 396 degrees.
  const std::int32_t columns = (rotations + rows - 1) / rows;
  // For the moment width and height hold the size of the sheet without its gaps. The key and the
  // new bitmap are worked out from them, and further down they become the size of one cell.
  set_width(static_cast<double>(max) * columns);
  set_height(static_cast<double>(max) * rows);

  std::string sheetKey;
  if (graphic.isString())
    sheetKey = graphic.asString();
  else if (graphic.isClass())
    sheetKey = graphic.asClass()->name();
  else if (dynamic_cast<platform::BitmapData*>(graphic.isObject() ? graphic.asObject() : nullptr) &&
           !key.empty())
    sheetKey = key;
  // Built by appending: GCC 12 misreads a literal put before a number's text
  // as an overlapping copy in optimised builds.
  auto append = [&sheetKey](std::initializer_list<std::string> parts) {
    for (const std::string& part : parts) sheetKey += part;
  };
  if (textureRegion) {
    const Region& r = *textureRegion->region;
    // The area is part of the key, so two regions of the same image do not share a sheet.
    sheetKey = textureRegion->data ? textureRegion->data->key : std::string();
    append({":", formatInt(r.startX), ":", formatInt(r.startY), ":", formatInt(r.width), ":",
            formatInt(r.height), ":", formatInt(rotations)});
  } else if (sheetKey.empty()) {
    // A picture without a name cannot be told apart in the cache, so a bare bitmap has to come
    // with a key.
    return nullptr;
  } else {
    // A picture named ship, 32 by 32 with 16 turns, no frame number and no buffer, ends up as
    // ship:-1:128x128:16.
    append({":", formatInt(frameNumber), ":", formatInt(toInt(get_width())), "x",
            formatInt(toInt(get_height())), ":", formatInt(rotations)});
  }

  // Asked before create, because afterwards the key would be in the cache in either case and a
  // fresh sheet would stay blank.
  const bool skipGen = GxG::bitmap->checkCache(sheetKey);
  // Adds one empty pixel between neighbouring cells: 4 columns of 32 need 128 + 3 = 131. The step
  // of max + 1 in the loop and the spacing of 1 in the region must agree with this.
  set_cachedGraphics(GxG::bitmap
                         ->create(toInt(get_width()) + columns - 1, toInt(get_height()) + rows - 1,
                                  0x00000000, true, sheetKey)
                         .get());
  bakedRotationAngle = 360.0 / rotations;
  if (!skipGen) {
    Ref<platform::BitmapData> sheet = get_pixels();
    double a = 0;
    const std::int32_t hw = toInt(brush->width() * 0.5), hh = toInt(brush->height() * 0.5);
    const std::int32_t mid = toInt(max * 0.5);
    for (std::int32_t r = 0; r < rows; ++r) {
      for (std::int32_t c = 0; c < columns; ++c) {
        // Moves the middle of the brush to the zero point, turns it there, then places it in the
        // middle of its cell. With cells of 32, column 1 has its middle at 16 + 33 = 49.
        _matrix.identity();
        _matrix.translate(-hw, -hh);
        _matrix.rotate(a * M_PI / 180);
        _matrix.translate(mid + c * (max + 1), mid + r * (max + 1));
        sheet->draw(*brush, &_matrix, nullptr, platform::BlendMode::NORMAL, nullptr, antiAliasing);
        a += bakedRotationAngle;
      }
    }
  }
  frameWidth = frameHeight = max;
  set_height(max);
  set_width(max);
  region = make<Region>(0, 0, max, max, 1, 1);
  region->width = bitmapWidth();
  region->height = bitmapHeight();
  antialiasing = antiAliasing;
  updateFrameData();
  // The cells are larger than the picture here, so the hitbox goes back to the brush size and the
  // offset centres it: a 32 pixel brush in a 48 pixel cell gets an offset of 8. This must come
  // after updateFrameData, which sets the size to that of the frame.
  if (autoBuffer) {
    set_width(brush->width());
    set_height(brush->height());
    centerOffsets();
  }
  animation->createPrerotated();
  resetHelpers();
  return this;
}

// Takes either cached graphics that already carry frame data or an atlas description, whose image
// is then fetched by its asset name. Anything else gives null.
GxSprite* GxSprite::loadGraphicFromTexture(const Dynamic& data, bool unique,
                                           const std::string& frameName) {
  bakedRotationAngle = 0;
  Object* object = data.isObject() ? data.asObject() : nullptr;
  if (auto* entry = dynamic_cast<CachedGraphics*>(object)) {
    set_cachedGraphics(entry);
    if (!entry->data) return nullptr;
  } else if (auto* atlas = dynamic_cast<util::loaders::TexturePackerData*>(object)) {
    Ref<CachedGraphics> entry =
        GxG::bitmap ? GxG::bitmap->add(Dynamic(atlas->assetName), unique) : nullptr;
    // The atlas image is missing: nothing to show.
    if (!entry) return nullptr;
    set_cachedGraphics(entry.get());
    // Attached to the cache entry because updateFrameData looks for the atlas there, not in an
    // argument.
    cachedGraphics->data = Ref<Object>(atlas);
  } else {
    return nullptr;
  }
  // No tile size is set: updateFrameData uses the atlas frames just when both tile sizes are 0.
  region = make<Region>();
  region->width = bitmapWidth();
  region->height = bitmapHeight();
  animation->destroyAnimations();
  updateFrameData();
  resetHelpers();
  if (!frameName.empty()) animation->set_frameName(frameName);
  // Choosing a frame by name can change the frame size, so the hitbox and the origin are taken
  // from it again.
  set_width(frameWidth);
  set_height(frameHeight);
  origin->set(frameWidth * 0.5, frameHeight * 0.5);
  return this;
}

// Bakes nothing: the named atlas frame is shown and, as bakedRotationAngle stays 0, turned while
// drawing. The two unnamed parameters have no effect.
GxSprite* GxSprite::loadRotatedGraphicFromTexture(const Dynamic& data, const std::string& image,
                                                  std::int32_t, bool antiAliasing, bool) {
  if (!loadGraphicFromTexture(data)) return nullptr;
  animation->set_frameName(image);
  antialiasing = antiAliasing;
  return this;
}

GxSprite* GxSprite::makeGraphic(std::int32_t width, std::int32_t height, std::int32_t color,
                                bool unique, const std::string& key) {
  if (!GxG::bitmap || destroyed()) return this;
  bakedRotationAngle = 0;
  set_cachedGraphics(GxG::bitmap->create(width, height, color, unique, key).get());
  region = make<Region>();
  region->width = width;
  region->height = height;
  // The tile and the frame take the size of the bitmap actually in use, which makes the whole
  // picture one frame.
  frameWidth = region->tileWidth = bitmapWidth();
  set_width(frameWidth);
  frameHeight = region->tileHeight = bitmapHeight();
  set_height(frameHeight);
  animation->destroyAnimations();
  updateFrameData();
  resetHelpers();
  return this;
}

// Hands out the cache entry's own bitmap and not a copy, so writing to it, as stamp and
// replaceColor do, shows on other sprites with the same graphics.
Ref<platform::BitmapData> GxSprite::get_pixels() const {
  return cachedGraphics ? cachedGraphics->bitmap : nullptr;
}

Ref<platform::BitmapData> GxSprite::set_pixels(const Ref<platform::BitmapData>& pixels) {
  if (!GxG::bitmap || !pixels || destroyed()) return pixels;
  // A bitmap the cache already knows keeps its entry. An unknown one is added under a new unique
  // key and marked to be dropped once no one uses it, since nobody else could ask for that key.
  std::string key = GxG::bitmap->getCacheKeyFor(pixels.get());
  if (key.empty()) {
    key = GxG::bitmap->getUniqueKey();
    set_cachedGraphics(GxG::bitmap->add(Dynamic(pixels), false, key).get());
    if (cachedGraphics) cachedGraphics->set_destroyOnNoUse(true);
  } else {
    set_cachedGraphics(GxG::bitmap->get(key).get());
  }
  // An existing region is changed in place and stretched over the whole bitmap, so earlier tiles
  // and spacing are gone and one frame remains.
  if (!region) region = make<Region>();
  const std::int32_t bw = bitmapWidth(), bh = bitmapHeight();
  region->startX = region->startY = 0;
  region->width = region->tileWidth = bw;
  region->height = region->tileHeight = bh;
  region->spacingX = region->spacingY = 0;
  frameWidth = bw;
  set_width(bw);
  frameHeight = bh;
  set_height(bh);
  animation->destroyAnimations();
  updateFrameData();
  resetHelpers();
  // The bitmap may have been edited before it was passed in, so frame pictures kept by its sheet
  // could be out of date.
  resetFrameBitmapDatas();
  return pixels;
}

// Shares the other sprite's graphics but clones its region, so a later change to one sprite's
// region does not reach the other.
GxSprite* GxSprite::loadGraphicFromSprite(GxSprite* sprite) {
  if (!sprite || destroyed()) return this;
  region = sprite->region ? sprite->region->clone() : nullptr;
  bakedRotationAngle = sprite->bakedRotationAngle;
  set_cachedGraphics(sprite->cachedGraphics.get());
  frameWidth = sprite->frameWidth;
  set_width(frameWidth);
  frameHeight = sprite->frameHeight;
  set_height(frameHeight);
  if (bakedRotationAngle > 0) {
    set_width(sprite->get_width());
    set_height(sprite->get_height());
    centerOffsets();
  }
  updateFrameData();
  resetHelpers();
  antialiasing = sprite->antialiasing;
  // Comes last because updateFrameData sends the animation back to frame 0, which would undo the
  // copied state.
  animation->copyFrom(sprite->animation.get());
  return this;
}

// Copies the picture, animation and smoothing, but not position, scale, angle or tint. A sprite
// passed in is filled and returned in place of a new one.
Ref<GxSprite> GxSprite::clone(Ref<GxSprite> newSprite) {
  if (!newSprite) newSprite = make<GxSprite>();
  newSprite->loadGraphicFromSprite(this);
  return newSprite;
}

// Changes go through exchangeUse and not a plain assignment, so that the users of a cache entry
// stay accounted for. Entries marked by set_destroyOnNoUse depend on it.
CachedGraphics* GxSprite::set_cachedGraphics(CachedGraphics* value) {
  return CachedGraphics::exchangeUse(cachedGraphics, value);
}

// Does nothing until both the graphics and the region are set. The size is reset to the frame at
// the end, so a caller that wants another hitbox must set it afterwards.
void GxSprite::updateFrameData() {
  if (!cachedGraphics || !region || destroyed()) return;
  system::layer::TileSheetData* sheet = cachedGraphics->get_tilesheet();
  if (!sheet) return;
  auto* atlas = dynamic_cast<util::loaders::TexturePackerData*>(cachedGraphics->data.get());
  if (atlas && region->tileWidth == 0 && region->tileHeight == 0)
    framesData = sheet->getTexturePackerFrames(*atlas);
  else
    framesData = sheet->getSpriteSheetFrames(*region);
  frames = static_cast<std::int32_t>(framesData->frames.size());
  animation->set_frameIndex(0);
  // A region too small for one whole tile gives no frames. The frame is then null and draw leaves
  // early.
  set_frame(frames > 0 ? framesData->frames[0].get() : nullptr);
  set_width(frameWidth);
  set_height(frameHeight);
}

// Null means the first frame of the current sheet, if there is one. A real frame also brings its
// source size, and dirty makes the next pixel request rebuild framePixels.
GxFrame* GxSprite::set_frame(GxFrame* value) {
  frame = Ref<GxFrame>(value);
  if (value) {
    frameWidth = toInt(value->sourceSize->x);
    frameHeight = toInt(value->sourceSize->y);
    _platformRect = platform::Rectangle(0, 0, frameWidth, frameHeight);
    dirty = true;
  } else if (framesData && !framesData->frames.empty()) {
    frame = framesData->frames[0];
    dirty = true;
  }
  return frame.get();
}

// Must run again whenever the frame size or the bitmap changes. It puts the origin back in the
// middle, so a caller's own origin has to be set after loading. Reach compares the origin with the
// half sizes to spot a centred sprite.
void GxSprite::resetHelpers() {
  if (destroyed()) return;
  _platformRect = platform::Rectangle(0, 0, frameWidth, frameHeight);
  _platformRect2 = platform::Rectangle(0, 0, bitmapWidth(), bitmapHeight());
  origin->set(frameWidth * 0.5, frameHeight * 0.5);
  _halfWidth = frameWidth * 0.5;
  _halfHeight = frameHeight * 0.5;
}

// A sprite without graphics gets the default picture here. The pixel copy is made just on request,
// as the camera records refer to the sheet and do not need it.
void GxSprite::calcFrame(bool runOnCpp) {
  if (!cachedGraphics) loadGraphic(Dynamic(system::GraphicDefault::staticClass()));
  if (runOnCpp) getGxFrameBitmapData();
}

void GxSprite::drawFrame(bool) {
  calcFrame(true);
}

Ref<platform::BitmapData> GxSprite::getGxFrameBitmapData() {
  // While nothing has changed the last copy is handed out again, so callers share one bitmap and
  // should not dispose of it.
  if (!frame || !dirty) return framePixels;
  // An unflipped, regular frame can paint straight into the existing bitmap. Other frames go
  // through a picture of their own, turned or mirrored, which is then copied.
  if (!flipX && !flipY && frame->type == FrameType::REGULAR) {
    framePixels = frame->paintOnBitmap(framePixels);
  } else {
    Ref<platform::BitmapData> source;
    if (flipX && flipY)
      source = frame->getHVReversedBitmap();
    else if (flipX)
      source = frame->getHReversedBitmap();
    else if (flipY)
      source = frame->getVReversedBitmap();
    else
      source = frame->getBitmap();
    // The bitmap is reused as long as its size fits. It is disposed of and made anew when the
    // frame size differs.
    if (!framePixels || framePixels->width() != frameWidth ||
        framePixels->height() != frameHeight) {
      if (framePixels) framePixels->dispose();
      framePixels =
          make<platform::BitmapData>(toInt(frame->sourceSize->x), toInt(frame->sourceSize->y));
    }
    framePixels->copyPixels(*source, _platformRect, _platformPointZero);
  }
  // The tint and alpha go into the pixels themselves, which is why framePixelAlpha must not apply
  // the alpha a second time.
  if (useColorTransform && colorTransform)
    framePixels->colorTransform(_platformRect, *colorTransform);
  dirty = false;
  return framePixels;
}

void GxSprite::stamp(GxSprite* brush, std::int32_t x, std::int32_t y) {
  if (!brush) return;
  brush->calcFrame(true);
  Ref<platform::BitmapData> pixels = brush->framePixels;
  Ref<platform::BitmapData> target = get_pixels();
  if (!pixels || !target) return;
  // x and y count from the corner of this sprite's region: with a region starting at x = 32,
  // stamping at 5 writes from 37.
  const std::int32_t sx = region ? region->startX : 0, sy = region ? region->startY : 0;
  // A brush with no turn, scale or blend can be copied pixel by pixel. A baked brush counts as
  // unturned, since its frame already shows the turn.
  if ((brush->angle == 0 || brush->bakedRotationAngle > 0) && brush->scale->x == 1 &&
      brush->scale->y == 1 && brush->blend.empty()) {
    _platformPoint.setTo(sx + x, sy + y);
    _platformRect2.setTo(0, 0, pixels->width(), pixels->height());
    target->copyPixels(*pixels, _platformRect2, _platformPoint, nullptr, nullptr, true);
    // _platformRect2 was borrowed for the brush size and goes back to covering the whole bitmap,
    // as resetHelpers left it.
    _platformRect2.setTo(0, 0, bitmapWidth(), bitmapHeight());
  } else {
    // Scales and turns the brush round its origin and keeps that origin in place. With scale 2,
    // origin 8 and x = 10 in a region at 0, the origin lands on 18 and the brush's left edge on
    // -16 + 18 = 2.
    _matrix.identity();
    _matrix.translate(-brush->origin->x, -brush->origin->y);
    _matrix.scale(brush->scale->x, brush->scale->y);
    if (brush->angle != 0) _matrix.rotate(brush->angle * M_PI / 180);
    _matrix.translate(sx + x + brush->origin->x, sy + y + brush->origin->y);
    target->draw(*pixels, &_matrix, nullptr, platform::blendModeFromName(brush->blend), nullptr,
                 brush->antialiasing);
  }
  // The sheet's bitmap has changed, so frame pictures made from it earlier no longer match.
  resetFrameBitmapDatas();
}

// The region's own area, start to start + size, within the bitmap: a
// region that does not start at (0, 0) is scanned where it lies.
std::optional<std::vector<Ref<GxPoint>>> GxSprite::replaceColor(std::int32_t color,
                                                                std::int32_t newColor,
                                                                bool fetchPositions) {
  // Stays empty as an optional when no positions were asked for. When they were, it holds a list,
  // which has no entries if nothing matched.
  std::optional<std::vector<Ref<GxPoint>>> positions;
  if (fetchPositions) positions.emplace();
  Ref<platform::BitmapData> bmp = get_pixels();
  if (!bmp || !region) return positions;
  // Cuts the region to the bitmap, so one that sticks out is scanned just where there are pixels.
  const std::int32_t x0 = std::max(0, region->startX), y0 = std::max(0, region->startY);
  const std::int32_t x1 = std::min(bmp->width(), region->startX + region->width);
  const std::int32_t y1 = std::min(bmp->height(), region->startY + region->height);
  // Compared as unsigned values with the alpha byte included, so a colour matches on all four
  // channels.
  const auto from = static_cast<std::uint32_t>(color), to = static_cast<std::uint32_t>(newColor);
  bmp->lock();
  for (std::int32_t row = y0; row < y1; ++row) {
    for (std::int32_t column = x0; column < x1; ++column) {
      if (bmp->getPixel32(column, row) != from) continue;
      bmp->setPixel32(column, row, to);
      // The points come from the pool and hold bitmap coordinates, not distances from the region's
      // corner.
      if (positions) positions->push_back(GxPoint::get(column, row));
      dirty = true;
    }
  }
  bmp->unlock();
  resetFrameBitmapDatas();
  return positions;
}

// Tests the frame as it lies unturned and unscaled: neither angle nor scale plays a part. Without
// a point or a camera the answer is false.
bool GxSprite::pixelsOverlapPoint(const Ref<GxPoint>& point, std::int32_t mask, GxCamera* camera) {
  if (!camera) camera = GxG::camera.get();
  if (!point || !camera) return false;
  _point = getScreenXY(_point, camera);
  _point->set(_point->x - offset->x, _point->y - offset->y);
  // Brings the point into the frame's own coordinates. If the frame's corner is at 100 on screen
  // and the camera has scrolled by 50, a world x of 160 falls on frame column 10.
  _platformPoint.setTo(point->x - camera->scroll->x - _point->x,
                       point->y - camera->scroll->y - _point->y);
  point->putWeak();
  if (_platformPoint.x < 0 || _platformPoint.x > frameWidth || _platformPoint.y < 0 ||
      _platformPoint.y > frameHeight)
    return false;
  Ref<platform::BitmapData> pixels = getGxFrameBitmapData();
  if (!pixels) return false;
  // The right and bottom edges of the box lie just outside the bitmap and
  // read as transparent.
  const std::uint32_t pixel = pixels->getPixel32(toInt(_platformPoint.x), toInt(_platformPoint.y));
  return framePixelAlpha(pixel) >= mask;
}

// Tinted frame pixels already carry the sprite's alpha (cut to a whole
// byte); it must not count twice.
double GxSprite::framePixelAlpha(std::uint32_t pixel) const {
  const double a = (pixel >> 24) & 0xFF;
  return useColorTransform ? a : a * alpha;
}

// Fits the hitbox to the scaled picture. A 16 pixel frame at scale 2 gets width 32 and offset -8:
// drawing grows the frame by 8 on each side of its middle, and the offset moves it back so that
// its left edge falls on x.
void GxSprite::updateHitbox() {
  if (destroyed()) return;
  const double w = frameWidth * scale->x, h = frameHeight * scale->y;
  set_width(w);
  set_height(h);
  offset->set(-(w - frameWidth) * 0.5, -(h - frameHeight) * 0.5);
  origin->set(frameWidth * 0.5, frameHeight * 0.5);
}

// Centres the frame over the hitbox: a 48 pixel frame on a width of 32 gives an offset of 8. The
// picture is drawn at the position minus the offset, so adjustPosition keeps it in place if the
// offset was 0 before.
void GxSprite::centerOffsets(bool adjustPosition) {
  if (destroyed()) return;
  offset->x = (frameWidth - get_width()) * 0.5;
  offset->y = (frameHeight - get_height()) * 0.5;
  if (adjustPosition) {
    set_x(x + offset->x);
    set_y(y + offset->y);
  }
}

void GxSprite::centerOrigin() {
  if (destroyed()) return;
  origin->set(frameWidth * 0.5, frameHeight * 0.5);
}

// Changes just the scale: the hitbox stays until updateHitbox is called. A side of 0 or less
// follows the other side and keeps the proportions, so a 20 by 10 frame with width 40 and height 0
// gets scale 2 on both axes.
void GxSprite::setGraphicSize(std::int32_t width, std::int32_t height) {
  if ((width <= 0 && height <= 0) || destroyed()) return;
  const double sx = static_cast<double>(width) / frameWidth;
  const double sy = static_cast<double>(height) / frameHeight;
  scale->set(sx, sy);
  if (width <= 0)
    scale->set_x(sy);
  else if (height <= 0)
    scale->set_y(sx);
}

// Counts from the position with the unscaled frame size; offset and scale are left out.
Ref<GxPoint> GxSprite::getGraphicMidpoint(Ref<GxPoint> point) {
  if (!point) point = GxPoint::get();
  point->set(x + frameWidth * 0.5, y + frameHeight * 0.5);
  return point;
}

// Resets the rectangle used for copying frame pixels, not the hitbox. resetSizeFromFrame is the
// one that sets the hitbox.
void GxSprite::resetSize() {
  _platformRect = platform::Rectangle(0, 0, frameWidth, frameHeight);
}

void GxSprite::resetFrameSize() {
  if (frame) {
    frameWidth = toInt(frame->sourceSize->x);
    frameHeight = toInt(frame->sourceSize->y);
  }
  resetSize();
}

void GxSprite::resetSizeFromFrame() {
  set_width(frameWidth);
  set_height(frameHeight);
}

// To be called after writing to the bitmap. The frame pictures belong to the sheet of the cached
// graphics, so other sprites on it have theirs made anew too.
void GxSprite::resetFrameBitmapDatas() {
  if (cachedGraphics)
    if (auto* sheet = cachedGraphics->get_tilesheet()) sheet->destroyFrameBitmapDatas();
}

namespace {

// What a sprite covers, worked out once per draw rather than once per
// camera: its frame box, or for a turned or scaled sprite the square round
// its origin that holds the frame at any turn. The terms keep the order the
// visibility test has always used, so the same sprites are seen. The values
// are copies: the draw's record writes could alias the points' fields, which
// would have every camera read them again.
struct Reach {
  // Reads the points without a check, so it must not be built for a destroyed sprite. draw and
  // isOnScreen test for that first.
  explicit Reach(const GxSprite& s)
      : x(s.x),
        y(s.y),
        off{s.offset->x, s.offset->y},
        sf{s.scrollFactor->x, s.scrollFactor->y},
        o{s.origin->x, s.origin->y} {
    const util::GxPoint& sc = *s.scale;
    box = (s.angle == 0 || s.bakedRotationAngle > 0) && sc.x == 1 && sc.y == 1;
    if (box) {
      w = s.frameWidth;
      h = s.frameHeight;
      return;
    }
    // The distance from the origin to the farther edge on each axis. With the origin in the middle
    // this is half the scaled size; otherwise the longer side counts.
    const double rx = o.x == s._halfWidth ? std::abs(sc.x * s._halfWidth)
                                          : std::max(std::abs(o.x * sc.x),
                                                     std::abs(s.frameWidth * sc.x - o.x * sc.x));
    const double ry = o.y == s._halfHeight ? std::abs(sc.y * s._halfHeight)
                                           : std::max(std::abs(o.y * sc.y),
                                                      std::abs(s.frameHeight * sc.y - o.y * sc.y));
    // The factor is the square root of 2: a corner lies at most that many times the longer reach
    // away. A centred 32 by 16 frame has reaches 16 and 8 and gets 22.6, while its corners are
    // 17.9 away.
    r = std::max(rx, ry) * 1.41421356237;
  }

  bool seenBy(const GxCamera& camera) const {
    const util::GxPoint& scroll = *camera.scroll;
    const double px = x - off.x - sf.x * scroll.x;
    const double py = y - off.y - sf.y * scroll.y;
    double left, top, right, bottom;
    if (box) {
      left = px;
      top = py;
      right = px + w;
      bottom = py + h;
    } else {
      left = px + o.x - r;
      right = px + o.x + r;
      top = py + o.y - r;
      bottom = py + o.y + r;
    }
    // Touching the edge still counts as seen, unlike the strict overlap tests of the base class.
    return !(right < 0 || left > camera.width || bottom < 0 || top > camera.height);
  }

  struct XY {
    double x, y;
  };
  double x, y;
  XY off;
  XY sf;
  XY o;
  bool box = true;
  double w = 0, h = 0, r = 0;
};

}  // namespace

// The hot path of every frame: what does not depend on the camera is read
// once, each record is written in one piece, and the camera list is read in
// place rather than copied (isOnScreen must not replace the lists). The
// arithmetic keeps the order of the terms, so positions round as before.
// The visibility test is the sprite's own, inline: what it needs of the
// sprite is read once, not once per camera behind a virtual call.
void GxSprite::draw() {
  if (alpha == 0 || destroyed()) return;
  if (dirty) calcFrame();
  // A region too small for one whole frame leaves nothing to draw.
  if (!frame || !cachedGraphics || !cachedGraphics->bitmap) return;
  const CameraList* cameras = _cameras ? _cameras.get() : GxCamera::defaultCameras.get();
  if (!cameras) return;
  const Reach reach(*this);
  const Reach::XY& o = reach.o;
  const Reach::XY& off = reach.off;
  const Reach::XY& sf = reach.sf;
  // A flip mirrors the frame, so the origin is measured from the opposite edge: 4 in a frame of 16
  // becomes 12.
  const double ox = _facingHorizontalMult != 1 ? frameWidth - o.x : o.x;
  const double oy = _facingVerticalMult != 1 ? frameHeight - o.y : o.y;
  // The distance from the middle of the frame to the origin, needed because the record's position
  // is that of the frame's middle.
  const double du = ox - frame->center->x, dv = oy - frame->center->y;
  const double fh = _facingHorizontalMult, fv = _facingVerticalMult;
  double a, b, c, d, shiftX, shiftY;
  if (isSimpleRender()) {
    a = fh;
    // The value the general branch gives for an unflipped sprite with sine 0 and scale 1.
    b = -0.0;
    c = 0;
    d = fv;
    shiftX = du * fh;
    shiftY = dv * fv;
  } else {
    // Sine and cosine are kept between draws and worked out again just after set_angle has seen a
    // new value, so writing angle directly would leave them stale.
    if (_angleChanged && bakedRotationAngle <= 0) {
      const double r = -angle * M_PI / 180;
      _sinAngle = std::sin(r);
      _cosAngle = std::cos(r);
      _angleChanged = false;
    }
    const double sx = scale->x * fh, sy = scale->y * fv;
    const double s = _sinAngle, k = _cosAngle;
    // This kind of frame lies turned by a quarter in the sheet, so the matrix adds a quarter turn
    // back. At angle 0 and scale 1 it is 0, -1, 1, 0, which swaps the axes.
    if (frame->type == FrameType::ROTATED) {
      a = -s * sy;
      b = -k * sy;
      c = k * sx;
      d = -s * sx;
    } else {
      a = k * sx;
      b = -s * sx;
      c = s * sy;
      d = k * sy;
    }
    shiftX = du * k * sx + dv * s * sy;
    shiftY = dv * k * sy - du * s * sx;
  }
  const double tile = frame->tileID;
  const bool colored = isColored;
  const double px0 = reach.x, py0 = reach.y, ownAlpha = alpha;
  const bool wholePixels = pixelPerfectRender;
  const std::int32_t blending = _blendInt;
  const bool smooth = antialiasing;
  // Seven numbers for position, tile and matrix, three more for a colour, and the alpha last.
  const std::int32_t length = colored ? 11 : 8;
  util::loaders::CachedGraphics* graphics = cachedGraphics.get();
  for (std::size_t i = 0; i < cameras->size(); ++i) {
    GxCamera* camera = (*cameras)[i].get();
    if (!camera || !camera->visible || !camera->exists || !reach.seenBy(*camera)) continue;
    const util::GxPoint& shake = *camera->_fxShakeOffset;
    double px = px0 - camera->scroll->x * sf.x - off.x + shake.x + o.x;
    double py = py0 - camera->scroll->y * sf.y - off.y + shake.y + o.y;
    // Goes from the origin to the middle of the frame. With the origin at 0 and a middle of 8 the
    // shift is -8, so the record lies 8 to the right of the sprite's edge.
    px -= shiftX;
    py -= shiftY;
    if (wholePixels) {
      px = std::floor(px);
      py = std::floor(py);
    }
    // Sprites that agree in graphics, colouring, blending and smoothing can share a stack item.
    // The record length must match the colouring asked for here.
    double* record = camera->getDrawStackItem(graphics, colored, blending, smooth)->append(length);
    record[0] = px;
    record[1] = py;
    record[2] = tile;
    record[3] = a;
    record[4] = b;
    record[5] = c;
    record[6] = d;
    if (colored) {
      record[7] = _red;
      record[8] = _green;
      record[9] = _blue;
    }
    // The last slot is 7 without a colour and 10 with one.
    record[length - 1] = ownAlpha * camera->alpha;
  }
}

bool GxSprite::isSimpleRender() const {
  const double extra = frame ? frame->additionalAngle : 0;
  // An extra angle on the frame calls for the full matrix even when the sprite itself is not
  // turned. Baked sprites skip both angles.
  return ((angle == 0 && extra == 0) || bakedRotationAngle > 0) && scale->x == 1 && scale->y == 1;
}

bool GxSprite::isOnScreen(GxCamera* camera) {
  if (!camera) camera = GxG::camera.get();
  // The points and the animation are null once the sprite is destroyed, and Reach would read
  // through them.
  if (!camera || !offset || !scrollFactor || !scale || !origin || !animation) return false;
  return Reach(*this).seenBy(*camera);
}

double GxSprite::set_angle(double value) {
  if (value != angle) _angleChanged = true;
  return GxObject::set_angle(value);
}

double GxSprite::set_alpha(double value) {
  if (value > 1) value = 1;
  if (value < 0) value = 0;
  // An unchanged value skips updateColorTransform, which would mark the frame dirty and force its
  // pixels to be rebuilt.
  if (value == alpha) return alpha;
  alpha = value;
  updateColorTransform();
  return alpha;
}

std::int32_t GxSprite::set_color(std::int32_t value) {
  // Drops the alpha byte, so 0xFF00FF00 and 0x00FF00 are the same tint. Opacity is set through
  // alpha alone.
  value &= 0xFFFFFF;
  if (value == color) return value;
  color = value;
  updateColorTransform();
  // The factors draw writes into the records: 0xFF8000 gives 1, 0.502 and 0. White changes
  // nothing, so it uses the shorter record without a colour.
  _red = (color >> 16) / 255.0;
  _green = ((color >> 8) & 0xFF) / 255.0;
  _blue = (color & 0xFF) / 255.0;
  isColored = color < 0xFFFFFF;
  return color;
}

void GxSprite::updateColorTransform() {
  if (alpha == 1 && color == 0xFFFFFF) {
    if (colorTransform) {
      colorTransform->redMultiplier = colorTransform->greenMultiplier =
          colorTransform->blueMultiplier = colorTransform->alphaMultiplier = 1;
    }
    useColorTransform = false;
  } else {
    const double r = (color >> 16) / 255.0, g = ((color >> 8) & 0xFF) / 255.0,
                 b = (color & 0xFF) / 255.0;
    // Just the multipliers are replaced; offsets from an earlier setColorTransform stay in place.
    if (colorTransform) {
      colorTransform->redMultiplier = r;
      colorTransform->greenMultiplier = g;
      colorTransform->blueMultiplier = b;
      colorTransform->alphaMultiplier = alpha;
    } else {
      colorTransform = platform::ColorTransform(r, g, b, alpha);
    }
    useColorTransform = true;
  }
  dirty = true;
}

void GxSprite::setColorTransform(double redMultiplier, double greenMultiplier,
                                 double blueMultiplier, double alphaMultiplier, double redOffset,
                                 double greenOffset, double blueOffset, double alphaOffset) {
  // Packs the multipliers into a colour, with the fractions cut off: 1, 0.5 and 0 become 0xFF7F00.
  set_color((toInt(redMultiplier * 255) << 16) | (toInt(greenMultiplier * 255) << 8) |
            toInt(blueMultiplier * 255));
  set_alpha(alphaMultiplier);
  // Assigned after set_color and set_alpha, because both may run updateColorTransform, which would
  // overwrite the exact multipliers with rounded ones.
  colorTransform =
      platform::ColorTransform(redMultiplier, greenMultiplier, blueMultiplier, alphaMultiplier,
                               redOffset, greenOffset, blueOffset, alphaOffset);
  // Offsets alone are enough to need the transform. They affect framePixels, while the records of
  // draw carry just the colour factors and alpha.
  useColorTransform = alpha != 1 || color != 0xFFFFFF || redOffset != 0 || greenOffset != 0 ||
                      blueOffset != 0 || alphaOffset != 0;
  dirty = true;
}

// Keeps both forms: draw uses the number and stamp the name. A name not listed here draws as 0.
std::string GxSprite::set_blend(const std::string& value) {
  if (value == "add")
    _blendInt = 0x10000;
  else if (value == "multiply")
    _blendInt = 0x20000;
  else if (value == "screen")
    _blendInt = 0x40000;
  else
    _blendInt = 0;
  blend = value;
  return value;
}

std::int32_t GxSprite::set_facing(std::int32_t direction) {
  auto found = _facingFlip.find(direction);
  // A direction without an entry changes facing but leaves the flips as they are.
  if (found != _facingFlip.end()) {
    const auto [fx, fy] = found->second;
    set_flipX(fx);
    set_flipY(fy);
  }
  return facing = direction;
}

// Takes effect the next time set_facing is called with this direction; a sprite already facing
// that way is not flipped at once.
void GxSprite::setFacingFlip(std::int32_t direction, bool flipX, bool flipY) {
  _facingFlip[direction] = {flipX, flipY};
}

bool GxSprite::set_flipX(bool value) {
  // Kept in two forms: draw mirrors through the multiplier and needs no new pixels, while
  // framePixels has to be rebuilt from flipX, hence dirty.
  _facingHorizontalMult = value ? -1 : 1;
  if (value != flipX) dirty = true;
  return flipX = value;
}

bool GxSprite::set_flipY(bool value) {
  _facingVerticalMult = value ? -1 : 1;
  if (value != flipY) dirty = true;
  return flipY = value;
}

void GxSprite::registerClass() {
  // Entries made with property or accessor name a setter, so writes through them keep derived
  // state in step. Those made with field name none: writing scale or frameWidth that way updates
  // neither the hitbox nor the helpers. The lists after the methods give defaults for trailing
  // arguments.
  ClassBuilder<GxSprite>("gx.GxSprite")
      .extends<GxObject>()
      .constructor<double, double, Dynamic>({0.0, 0.0, nullptr})
      .field("animation", &GxSprite::animation)
      .field("framePixels", &GxSprite::framePixels)
      .field("antialiasing", &GxSprite::antialiasing)
      .field("dirty", &GxSprite::dirty)
      .field("isColored", &GxSprite::isColored)
      .accessor("pixels", &GxSprite::get_pixels, &GxSprite::set_pixels)
      .property("frame", &GxSprite::frame, &GxSprite::set_frame)
      .field("frameWidth", &GxSprite::frameWidth)
      .field("frameHeight", &GxSprite::frameHeight)
      .field("frames", &GxSprite::frames)
      .field("region", &GxSprite::region)
      .field("framesData", &GxSprite::framesData)
      .property("cachedGraphics", &GxSprite::cachedGraphics, &GxSprite::set_cachedGraphics)
      .field("bakedRotationAngle", &GxSprite::bakedRotationAngle)
      .property("alpha", &GxSprite::alpha, &GxSprite::set_alpha)
      .property("facing", &GxSprite::facing, &GxSprite::set_facing)
      .property("flipX", &GxSprite::flipX, &GxSprite::set_flipX)
      .property("flipY", &GxSprite::flipY, &GxSprite::set_flipY)
      .field("origin", &GxSprite::origin)
      .field("offset", &GxSprite::offset)
      .field("scale", &GxSprite::scale)
      .property("blend", &GxSprite::blend, &GxSprite::set_blend)
      .property("color", &GxSprite::color, &GxSprite::set_color)
      .field("useColorTransform", &GxSprite::useColorTransform)
      .method("clone", &GxSprite::clone, {nullptr})
      .method("loadGraphicFromSprite", &GxSprite::loadGraphicFromSprite)
      .method("loadGraphic", &GxSprite::loadGraphic, {false, 0, 0, false, ""})
      .method("loadRotatedGraphic", &GxSprite::loadRotatedGraphic, {16, -1, false, false, ""})
      .method("loadGraphicFromTexture", &GxSprite::loadGraphicFromTexture, {false, ""})
      .method("loadRotatedGraphicFromTexture", &GxSprite::loadRotatedGraphicFromTexture,
              {16, false, false})
      .method("makeGraphic", &GxSprite::makeGraphic,
              {static_cast<std::int32_t>(0xFFFFFFFF), false, ""})
      .method("resetHelpers", &GxSprite::resetHelpers)
      .method("updateColorTransform", &GxSprite::updateColorTransform)
      .method("calcFrame", &GxSprite::calcFrame, {false})
      .method("updateFrameData", &GxSprite::updateFrameData)
      .method("isSimpleRender", &GxSprite::isSimpleRender)
      .method("setColorTransform", &GxSprite::setColorTransform,
              {1.0, 1.0, 1.0, 1.0, 0.0, 0.0, 0.0, 0.0})
      .method("setFacingFlip", &GxSprite::setFacingFlip)
      .method("updateHitbox", &GxSprite::updateHitbox)
      .method("centerOffsets", &GxSprite::centerOffsets, {false})
      .method("centerOrigin", &GxSprite::centerOrigin)
      .method("setGraphicSize", &GxSprite::setGraphicSize, {0, 0})
      .method("getGraphicMidpoint", &GxSprite::getGraphicMidpoint, {nullptr})
      .method("resetSize", &GxSprite::resetSize)
      .method("resetFrameSize", &GxSprite::resetFrameSize)
      .method("resetSizeFromFrame", &GxSprite::resetSizeFromFrame)
      .method("resetFrameBitmapDatas", &GxSprite::resetFrameBitmapDatas)
      .method("stamp", &GxSprite::stamp, {0, 0})
      .method("pixelsOverlapPoint", &GxSprite::pixelsOverlapPoint, {0xFF, nullptr})
      .method("getGxFrameBitmapData", &GxSprite::getGxFrameBitmapData)
      .method("drawFrame", &GxSprite::drawFrame, {false});
}

}  // namespace gx
