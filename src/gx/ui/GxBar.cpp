/*
 * Draws a bar that shows a value between min and max, either set directly or read from a named
 * variable of a parent. The create methods build an empty and a filled picture, share them through
 * the bitmap cache under keys that describe their look, and hand both keys to usePictures.
 * updateFrameData then cuts the filled picture into 100 pieces, one per percent, for the current
 * size and fill direction. draw lays the piece for the current percent over the empty picture. A
 * change of size, direction or pictures therefore has to end in updateFrameData, while a change of
 * value needs no new frames.
 */
#include "gx/ui/GxBar.h"

#include <cmath>

#include "gx/GxGFrontEnds.h"
#include "gx/system/frontEnds/BitmapFrontEnd.h"
#include "gx/util/GxDestroyUtil.h"
#include "gx/util/GxGradient.h"
#include "gx/util/GxStringUtil.h"
#include "gx/util/LabelValuePair.h"
#include "runtime/Class.h"
#include "runtime/ClassBuilder.h"
#include "runtime/Dynamic.h"
#include "runtime/Error.h"
#include "runtime/Make.h"
#include "runtime/Num.h"
#include "runtime/Ref.h"

namespace gx::ui {

using platform::BitmapData;
using platform::Rectangle;
using util::GxPoint;
using util::loaders::CachedGraphics;

namespace {

// "A.RGB" of a colour: its alpha byte, then its 24 colour bits, in decimal.
std::string colourKey(std::uint32_t c) {
  // The shift is unsigned, so the alpha part is 0 to 255. 0xFF005100 gives "255.20736".
  return formatInt(static_cast<std::int32_t>(c >> 24)) + "." +
         formatInt(static_cast<std::int32_t>(c & 0xFFFFFF));
}

std::string flag(bool b) {
  return b ? "true" : "false";
}

// Uses GxG::bitmap unchecked; the create methods return before this point when there is no cache.
bool cacheLacks(const std::string& key) {
  return !GxG::bitmap->checkCache(key);
}

// The explicit key is what lets usePictures fetch the entry again by the same string.
void cacheUnder(const std::string& key, const Ref<BitmapData>& bitmap) {
  GxG::bitmap->add(Dynamic(bitmap), false, key);
}

Ref<BitmapData> solid(std::int32_t width, std::int32_t height, std::uint32_t colour) {
  return make<BitmapData>(width, height, true, colour);
}

// The part of an image bar's key that names its image.
std::string imagePrefix(const Dynamic& image) {
  if (image.isClass()) return image.asClass() ? image.asClass()->name() : "";
  if (image.isString()) return image.asString();
  return "";
}

}  // namespace

// The order matters: the size and then the direction must be known before setRange computes
// pxPerPercent, and the pictures come last because they need the size and trigger the cutting of
// the frames.
void GxBar::construct(double x, double y, std::int32_t direction, std::int32_t width,
                      std::int32_t height, const Dynamic& parentRef, const std::string& variable,
                      double min, double max, bool border) {
  fixedPosition = true;
  zeroOffset = platform::Point(0, 0);
  GxSprite::construct(x, y);
  barHeight = height;
  barWidth = width;
  frameWidth = width;
  set_width(width);
  frameHeight = height;
  set_height(height);
  origin->set(frameWidth / 2.0, frameHeight / 2.0);
  _halfWidth = frameWidth / 2.0;
  _halfHeight = frameHeight / 2.0;
  _framesPosition = FRAMES_POSITION_HORIZONTAL;
  filledBarPoint = platform::Point(0, 0);
  if (!parentRef.isNull()) {
    parent = parentRef;
    parentVariable = variable;
  }
  setFillDirection(direction);
  setRange(min, max);
  createFilledBar(0xFF005100, 0xFF00F400, border);
  emptyKill = false;
}

void GxBar::destroy() {
  positionOffset = util::GxDestroyUtil::put(positionOffset);
  _filledBarFrames.clear();
  parent = nullptr;
  emptyCallback = nullptr;
  emptyBarRect.reset();
  emptyBarPoint.reset();
  zeroOffset.reset();
  filledCallback = nullptr;
  filledBarRect.reset();
  filledBarPoint.reset();
  emptyBar = util::GxDestroyUtil::dispose(emptyBar);
  filledBar = util::GxDestroyUtil::dispose(filledBar);
  // The front picture's use goes back too, so the cache can drop it.
  setCachedFrontGraphics(nullptr);
  _frontRegion = nullptr;
  GxSprite::destroy();
}

void GxBar::setRange(double newMin, double newMax) {
  // Written as a negation so that NaN in either bound is refused too. The throw comes before any
  // field changes.
  if (!(newMin < newMax)) throw Error("GxBar: max cannot be less than or equal to min");
  max = newMax;
  min = newMin;
  range = max - min;
  // The amount of value in one percent: a range of 50 to 250 gives 2. pxPerPercent is the matching
  // number of pixels along the fill axis.
  pct = range / 100;
  pxPerPercent = (fillHorizontal ? barWidth : barHeight) / 100.0;
  // NaN marks a value that was never set, and the bar then starts empty. Otherwise the old value
  // is clamped into the new range without running the callbacks.
  if (std::isnan(value)) {
    value = min;
  } else {
    if (value > max) value = max;
    if (value < min) value = min;
  }
  updateFrameData();
}

void GxBar::setFillDirection(std::int32_t direction) {
  switch (direction) {
    case FILL_LEFT_TO_RIGHT:
    case FILL_RIGHT_TO_LEFT:
    case FILL_HORIZONTAL_INSIDE_OUT:
    case FILL_HORIZONTAL_OUTSIDE_IN:
      fillHorizontal = true;
      fillDirection = direction;
      break;
    case FILL_TOP_TO_BOTTOM:
    case FILL_BOTTOM_TO_TOP:
    case FILL_VERTICAL_INSIDE_OUT:
    case FILL_VERTICAL_OUTSIDE_IN:
      fillHorizontal = false;
      fillDirection = direction;
      break;
    // An unknown direction leaves the previous one in force.
    default:
      break;
  }
  updateFrameData();
}

// Clamps, stores, then reports. The callbacks run on each call that ends on a bound, not only when
// the value first arrives there.
void GxBar::updateValue(double newValue) {
  if (newValue > max) newValue = max;
  if (newValue < min) newValue = min;
  value = newValue;
  if (value == min && emptyCallback) emptyCallback();
  if (value == max && filledCallback) filledCallback();
  // Reads value again after the callbacks, so an empty callback that refills the bar prevents the
  // kill.
  if (value == min && emptyKill) kill();
}

double GxBar::get_percent() const {
  if (value > max) return 100;
  // Rounds down, so 100 appears only at the full value: 199 in a range of 0 to 200 is 99.5 and
  // gives 99.
  return toInt(std::floor((value - min) / range * 100));
}

double GxBar::set_percent(double percent) {
  // A percent outside 0 to 100 is ignored, not clamped. With a range of 50 to 250, 25 percent sets
  // 50 + 2 * 25 = 100.
  if (percent >= 0 && percent <= 100) updateValue(min + pct * percent);
  return percent;
}

double GxBar::set_currentValue(double newValue) {
  updateValue(newValue);
  // Returns the number asked for, which can differ from the clamped value that was stored.
  return newValue;
}

// Can only add: an empty callback keeps the one already set, and killOnEmpty = false does not
// switch an earlier true off.
void GxBar::setCallbacks(Callback onEmpty, Callback onFilled, bool killOnEmpty) {
  if (onEmpty) emptyCallback = std::move(onEmpty);
  if (onFilled) filledCallback = std::move(onFilled);
  if (killOnEmpty) emptyKill = true;
}

Ref<StringMap> GxBar::get_stats() const {
  auto stats = make<StringMap>();
  stats->set("min", min);
  stats->set("max", max);
  stats->set("range", range);
  stats->set("pct", pct);
  stats->set("pxPerPct", pxPerPercent);
  stats->set("fillH", fillHorizontal);
  return stats;
}

std::string GxBar::toString() const {
  using util::LabelValuePair;
  return util::GxStringUtil::getDebugString(
      {LabelValuePair::weak("min", min), LabelValuePair::weak("max", max),
       LabelValuePair::weak("range", range), LabelValuePair::weak("%", pct),
       LabelValuePair::weak("px/%", pxPerPercent), LabelValuePair::weak("value", value)});
}

// ---- following a parent ----

void GxBar::setParent(const Dynamic& parentRef, const std::string& variable, bool track,
                      std::int32_t offsetX, std::int32_t offsetY) {
  parent = parentRef;
  parentVariable = variable;
  if (track) trackParent(offsetX, offsetY);
  // Reads the variable at once, so the bar is right before the next update, and a callback can
  // already run here.
  updateValueFromParent();
}

void GxBar::trackParent(std::int32_t offsetX, std::int32_t offsetY) {
  fixedPosition = false;
  // The offset is a pooled point, so the old one goes back before its replacement is taken.
  if (positionOffset) positionOffset->put();
  positionOffset = GxPoint::get(offsetX, offsetY);
  // Copies the parent's scroll factor, so that bar and parent shift alike when the camera scrolls.
  // It is copied once; a later change in the parent is not followed.
  if (hasField(parent, "scrollFactor")) {
    const Dynamic factor = getProperty(parent, "scrollFactor");
    scrollFactor->set_x(factor.get("x").toFloat());
    scrollFactor->set_y(factor.get("y").toFloat());
  }
}

void GxBar::stopTrackingParent(std::int32_t posX, std::int32_t posY) {
  // positionOffset is kept, but update ignores it while fixedPosition is true.
  fixedPosition = true;
  set_x(posX);
  set_y(posY);
}

void GxBar::updateValueFromParent() {
  const Dynamic v = getProperty(parent, parentVariable);
  // A null variable counts as 0, which updateValue then clamps into the range.
  updateValue(v.isNull() ? 0 : v.toFloat());
}

void GxBar::update() {
  if (!parent.isNull()) {
    const Dynamic v = getProperty(parent, parentVariable);
    // Compares with the clamped value. If the parent holds 150 and max is 100, the two differ on
    // each update, so the filled callback runs each time.
    if (v.isNull() || v.toFloat() != value) updateValueFromParent();
    // parent is tested again because a callback run by the line above can destroy the bar or clear
    // its parent.
    if (!fixedPosition && positionOffset && !parent.isNull()) {
      set_x(getProperty(parent, "x").toFloat() + positionOffset->x);
      set_y(getProperty(parent, "y").toFloat() + positionOffset->y);
    }
  }
  GxSprite::update();
}

// ---- pictures ----

void GxBar::updateFramesPosition() {
  // A square bar counts as horizontal.
  _framesPosition = barWidth < barHeight ? FRAMES_POSITION_VERTICAL : FRAMES_POSITION_HORIZONTAL;
}

void GxBar::createFilledBar(std::uint32_t emptyBackground, std::uint32_t fillBackground,
                            bool showBorder, std::uint32_t borderColor) {
  barType = BAR_FILLED;
  // Size, colours and border all go into the key, so bars of the same look share one picture and
  // different looks stay apart. A plain 100 x 10 bar in 0xFF005100 gets "empty:
  // 100x10:255.20736showBorder: false".
  const std::string size = formatInt(barWidth) + "x" + formatInt(barHeight) + ":";
  const std::string border = showBorder ? "border: " + colourKey(borderColor) : "";
  const std::string emptyKey =
      "empty: " + size + colourKey(emptyBackground) + "showBorder: " + flag(showBorder) + border;
  const std::string frontKey =
      "filled: " + size + colourKey(fillBackground) + "showBorder: " + flag(showBorder) + border;
  updateFramesPosition();
  if (!GxG::bitmap) return;
  for (const auto& [key, colour] :
       {std::pair{emptyKey, emptyBackground}, std::pair{frontKey, fillBackground}}) {
    if (!cacheLacks(key)) continue;
    // With a border the whole picture starts in the border colour, and the inside is painted over
    // it, leaving a rim of one pixel: 98 x 8 inside 100 x 10.
    Ref<BitmapData> picture = solid(barWidth, barHeight, showBorder ? borderColor : colour);
    if (showBorder) picture->fillRect(Rectangle(1, 1, barWidth - 2, barHeight - 2), colour);
    cacheUnder(key, picture);
  }
  usePictures(emptyKey, frontKey);
}

void GxBar::createGradientBar(const std::vector<std::int32_t>& emptyColors,
                              const std::vector<std::int32_t>& fillColors, std::int32_t chunkSize,
                              std::int32_t rotation, bool showBorder, std::uint32_t borderColor) {
  using util::GxGradient;
  barType = BAR_GRADIENT;
  const std::string tail =
      "showBorder: " + flag(showBorder) + (showBorder ? "border: " + colourKey(borderColor) : "");
  const std::string emptyKey =
      GxGradient::getKey(barWidth, barHeight, emptyColors, chunkSize, rotation) + tail;
  const std::string frontKey =
      GxGradient::getKey(barWidth, barHeight, fillColors, chunkSize, rotation) + tail;
  updateFramesPosition();
  if (!GxG::bitmap) return;
  for (const auto& [key, colors] :
       {std::pair{emptyKey, &emptyColors}, std::pair{frontKey, &fillColors}}) {
    // Equal colour lists give equal keys; the second pass then finds the entry made by the first.
    if (!cacheLacks(key)) continue;
    if (showBorder) {
      Ref<BitmapData> picture = solid(barWidth, barHeight, borderColor);
      // Drawn from (1, 1) and two pixels smaller each way, so the border colour stays visible all
      // round.
      GxGradient::overlayGradientOnBitmapData(picture.get(), barWidth - 2, barHeight - 2, *colors,
                                              1, 1, chunkSize, rotation);
      cacheUnder(key, picture);
    } else {
      // The gradient's own entry keeps its bitmap; the bar keeps a copy.
      cacheUnder(key, GxGradient::createGradientBitmapData(barWidth, barHeight, *colors, chunkSize,
                                                           rotation)
                          ->clone());
    }
  }
  usePictures(emptyKey, frontKey);
}

void GxBar::createImageBar(const Dynamic& emptyImage, const Dynamic& fillImage,
                           std::uint32_t emptyBackground, std::uint32_t fillBackground) {
  if (!GxG::bitmap) return;
  auto bitmapOf = [](const Dynamic& image) -> Ref<BitmapData> {
    if (image.isNull()) return nullptr;
    Ref<CachedGraphics> entry = GxG::bitmap->add(image);
    // Yields null both for a missing image and for one the cache gives no entry for; a plain
    // colour then takes its place.
    return entry ? entry->bitmap : nullptr;
  };
  const Ref<BitmapData> emptyBitmap = bitmapOf(emptyImage);
  const Ref<BitmapData> fillBitmap = bitmapOf(fillImage);
  const std::string emptyKey =
      imagePrefix(emptyImage) + "emptyBackground: " + colourKey(emptyBackground);
  const std::string frontKey =
      imagePrefix(fillImage) + "fillBackground: " + colourKey(fillBackground);
  barType = BAR_IMAGE;
  // With no bitmap at all there is no size to adopt, so the bar keeps its size and pictures.
  if (!emptyBitmap && !fillBitmap) return;

  // The empty image decides the bar's size, and the filled one does so only when it stands alone.
  const BitmapData& sizing = emptyBitmap ? *emptyBitmap : *fillBitmap;
  barWidth = sizing.width();
  barHeight = sizing.height();
  updateFramesPosition();
  // The image's own entry keeps its bitmap; the bar's keys get copies, so
  // each bitmap has one owner and is disposed once.
  if (cacheLacks(emptyKey))
    cacheUnder(emptyKey,
               emptyBitmap ? emptyBitmap->clone() : solid(barWidth, barHeight, emptyBackground));
  if (cacheLacks(frontKey))
    cacheUnder(frontKey,
               fillBitmap ? fillBitmap->clone() : solid(barWidth, barHeight, fillBackground));
  usePictures(emptyKey, frontKey);
  // The size has just come from an image, so the figure computed by setRange no longer fits.
  pxPerPercent = (fillHorizontal ? barWidth : barHeight) / 100.0;
}

// Both entries must already be in the cache under these keys. The uses and regions are set before
// updateFrameData, which cuts its frames from the new pictures.
void GxBar::usePictures(const std::string& emptyKey, const std::string& frontKey) {
  Ref<CachedGraphics> empty = GxG::bitmap->get(emptyKey);
  Ref<CachedGraphics> front = GxG::bitmap->get(frontKey);
  setCachedGraphics(empty.get());
  setCachedFrontGraphics(front.get());
  auto sizedTo = [](const Ref<CachedGraphics>& entry) {
    const BitmapData* b = entry ? entry->bitmap.get() : nullptr;
    return make<system::layer::Region>(0, 0, 0, 0, 0, 0, b ? b->width() : 0, b ? b->height() : 0);
  };
  region = sizedTo(empty);
  _frontRegion = sizedTo(front);
  updateFrameData();
}

void GxBar::setCachedGraphics(CachedGraphics* entry) {
  set_cachedGraphics(entry);
}

void GxBar::setCachedFrontGraphics(CachedGraphics* entry) {
  // Passing null only gives up the use now held, as destroy does.
  CachedGraphics::exchangeUse(_cachedFrontGraphics, entry);
}

// The bar is drawn from its two cached pictures, so assigning pixels has no effect and just hands
// the argument back.
Ref<BitmapData> GxBar::set_pixels(const Ref<BitmapData>& pixels) {
  return pixels;
}

bool GxBar::isSimpleRender() const {
  return angle == 0 && scale->x == 1 && scale->y == 1;
}

// ---- frames and drawing ----

void GxBar::updateFrameData() {
  // Does nothing until both pictures are set, which lets construct call setFillDirection and
  // setRange before any picture exists.
  if (!cachedGraphics || !_cachedFrontGraphics) return;
  system::layer::TileSheetData* emptySheet = cachedGraphics->get_tilesheet();
  system::layer::TileSheetData* frontSheet = _cachedFrontGraphics->get_tilesheet();
  // An entry the cache has dropped has no sheet any more.
  if (!emptySheet || !frontSheet) return;
  const double W = barWidth, H = barHeight;
  _halfWidth = W / 2;
  _halfHeight = H / 2;
  _emptyBarFrameID =
      emptySheet->tileSheet->addTileRectID(Rectangle(0, 0, W, H), platform::Point(W / 2, H / 2));
  _filledBarFrames.clear();
  // Room for 100 pairs: the piece's shift from the bar's centre, then its tile id. Percent k is
  // stored at 2k - 2 and 2k - 1, the layout that draw reads.
  _filledBarFrames.reserve(200);
  for (int k = 1; k <= 100; ++k) {
    const int j = 100 - k;
    const double w = barWidth * k / 100.0, h = barHeight * k / 100.0;
    const double w2 = barWidth * j / 100.0, h2 = barHeight * j / 100.0;
    Rectangle rect;
    std::optional<double> offset;
    switch (fillDirection) {
      case FILL_LEFT_TO_RIGHT:
        rect = Rectangle(0, 0, w, H);
        // Tiles are anchored at their centre, so a shorter piece must shift to keep its outer edge
        // in place. At 25 percent of a 100 wide bar w is 25 and the shift is 12.5 - 50 = -37.5;
        // filling from the right gives +37.5.
        offset = w / 2 - W / 2;
        break;
      case FILL_RIGHT_TO_LEFT:
        rect = Rectangle(W - w, 0, w, H);
        offset = W / 2 - w / 2;
        break;
      case FILL_TOP_TO_BOTTOM:
        rect = Rectangle(0, 0, W, h);
        offset = h / 2 - H / 2;
        break;
      case FILL_BOTTOM_TO_TOP:
        rect = Rectangle(0, H - h, W, h);
        offset = H / 2 - h / 2;
        break;
      case FILL_HORIZONTAL_INSIDE_OUT:
        rect = Rectangle((W - w) / 2, 0, w, H);
        // The piece is centred on the bar, so it needs no shift. The 0 is still stored, to keep
        // the pairs aligned.
        offset = 0;
        break;
      case FILL_HORIZONTAL_OUTSIDE_IN:
        rect = Rectangle((W - w2) / 2, 0, w2, H);
        offset = 0;
        break;
      case FILL_VERTICAL_INSIDE_OUT:
        rect = Rectangle(0, (H - h) / 2, W, h);
        offset = 0;
        break;
      case FILL_VERTICAL_OUTSIDE_IN:
        rect = Rectangle(0, (H - h2) / 2, W, h2);
        offset = 0;
        break;
      default:
        break;
    }
    if (offset) _filledBarFrames.push_back(*offset);
    _filledBarFrames.push_back(frontSheet->tileSheet->addTileRectID(
        rect, platform::Point(rect.width / 2, rect.height / 2)));
  }
}

// Answers 0 for a position outside the list, so draw never reads past the frames, even when none
// were built.
double GxBar::filledFrameAt(std::int64_t position) const {
  return position >= 0 && position < std::ssize(_filledBarFrames)
             ? _filledBarFrames[static_cast<std::size_t>(position)]
             : 0;
}

void GxBar::draw() {
  if (!cachedGraphics || !_cachedFrontGraphics) return;
  // Position of the pair for this percent: 25 gives 48. At 0 percent it is -2, which means no
  // filled piece.
  const std::int64_t frameIndex = 2 * std::int64_t{toInt(get_percent())} - 2;
  const std::shared_ptr<CameraList> cameras = get_cameras();
  if (!cameras) return;
  const bool simple = isSimpleRender();
  double a = 1, b = 0, c = 0, d = 1, ox = 0, oy = 0;
  double csx = 1, ssx = 0, ssy = 0, csy = 1;
  if (!simple) {
    // Sine and cosine are kept between frames and worked out again only after the angle changed.
    if (_angleChanged) {
      const double r = M_PI / 180 * -angle;
      _sinAngle = std::sin(r);
      _cosAngle = std::cos(r);
      _angleChanged = false;
    }
    csx = _cosAngle * scale->x;
    ssx = _sinAngle * scale->x;
    ssy = _sinAngle * scale->y;
    csy = _cosAngle * scale->y;
    a = csx;
    b = -ssx;
    c = ssy;
    d = csy;
    // The way from the turning point to the bar's centre; it is 0 while origin is the middle,
    // where construct puts it.
    ox = _halfWidth - origin->x;
    oy = _halfHeight - origin->y;
  }
  auto quad = [&](system::layer::DrawStackItem* item, double px, double py, double u, double v,
                  double id) {
    // Turns and scales the shift (u, v) along with the picture, so the filled piece stays on the
    // bar at any angle.
    item->push(px + u * csx + v * ssy);
    item->push(py - u * ssx + v * csy);
    item->push(id);
    item->push(a);
    item->push(b);
    item->push(c);
    item->push(d);
    // The colour values are pushed only when isColored is set, the same flag that was passed to
    // getDrawStackItem, so the item and its data agree in layout.
    if (isColored) {
      item->push(_red);
      item->push(_green);
      item->push(_blue);
    }
    item->push(alpha);
  };
  for (std::size_t i = 0; i < cameras->size(); ++i) {
    GxCamera* camera = (*cameras)[i].get();
    if (!camera || !camera->visible || !camera->exists || !isOnScreen(camera)) continue;
    system::layer::DrawStackItem* emptyItem =
        camera->getDrawStackItem(cachedGraphics.get(), isColored, _blendInt, antialiasing);
    // World position to camera position: scrolling weighted by the scroll factor, the sprite's own
    // offset and the camera's shake.
    double px = x - camera->scroll->x * scrollFactor->x - offset->x + camera->_fxShakeOffset->x;
    double py = y - camera->scroll->y * scrollFactor->y - offset->y + camera->_fxShakeOffset->y;
    if (pixelPerfectRender) {
      // Rounded once for both pictures, so the fill cannot slip a pixel against the background.
      px = std::floor(px);
      py = std::floor(py);
    }
    _point->set(px, py);
    quad(emptyItem, px, py, ox, oy, _emptyBarFrameID);
    system::layer::DrawStackItem* fillItem =
        camera->getDrawStackItem(_cachedFrontGraphics.get(), isColored, _blendInt, antialiasing);
    // Below one percent only the empty picture is drawn.
    if (frameIndex < 0) continue;
    const double fillOffset = filledFrameAt(frameIndex);
    const double id = filledFrameAt(frameIndex + 1);
    // The stored shift runs along the fill axis: across for horizontal bars, down for vertical
    // ones.
    if (fillHorizontal)
      quad(fillItem, px, py, ox + fillOffset, oy, id);
    else
      quad(fillItem, px, py, ox, oy + fillOffset, id);
  }
}

void GxBar::registerClass() {
  ClassBuilder<GxBar>("gx.ui.GxBar")
      .extends<GxSprite>()
      .constructor<double, double, std::int32_t, std::int32_t, std::int32_t, Dynamic, std::string,
                   double, double, bool>(
          {0.0, 0.0, FILL_LEFT_TO_RIGHT, 100, 10, nullptr, "", 0.0, 100.0, false})
      .field("barType", &GxBar::barType)
      .field("barWidth", &GxBar::barWidth)
      .field("barHeight", &GxBar::barHeight)
      .field("parent", &GxBar::parent)
      .field("parentVariable", &GxBar::parentVariable)
      .field("fixedPosition", &GxBar::fixedPosition)
      .field("positionOffset", &GxBar::positionOffset)
      .field("min", &GxBar::min)
      .field("max", &GxBar::max)
      .field("range", &GxBar::range)
      .field("pct", &GxBar::pct)
      .field("value", &GxBar::value)
      .field("pxPerPercent", &GxBar::pxPerPercent)
      .field("emptyBar", &GxBar::emptyBar)
      .field("emptyKill", &GxBar::emptyKill)
      .field("filledBar", &GxBar::filledBar)
      .field("fillDirection", &GxBar::fillDirection)
      .field("fillHorizontal", &GxBar::fillHorizontal)
      .field("_emptyBarFrameID", &GxBar::_emptyBarFrameID)
      .field("_filledBarFrames", &GxBar::_filledBarFrames)
      .field("_framesPosition", &GxBar::_framesPosition)
      .field("_cachedFrontGraphics", &GxBar::_cachedFrontGraphics)
      .field("_frontRegion", &GxBar::_frontRegion)
      .accessor("killOnEmpty", &GxBar::get_killOnEmpty, &GxBar::set_killOnEmpty)
      .accessor("percent", &GxBar::get_percent, &GxBar::set_percent)
      .accessor("currentValue", &GxBar::get_currentValue, &GxBar::set_currentValue)
      .accessor("stats", &GxBar::get_stats, nullptr)
      .method("setRange", &GxBar::setRange)
      .method("setFillDirection", &GxBar::setFillDirection)
      .method("setParent", &GxBar::setParent, {false, 0, 0})
      .method("trackParent", &GxBar::trackParent)
      .method("stopTrackingParent", &GxBar::stopTrackingParent)
      .method("createFilledBar", &GxBar::createFilledBar, {false, 0xFFFFFFFFu})
      .method("createGradientBar", &GxBar::createGradientBar, {1, 180, false, 0xFFFFFFFFu})
      .method("createImageBar", &GxBar::createImageBar,
              {nullptr, nullptr, 0xFF000000u, 0xFF00FF00u})
      .method("updateValueFromParent", &GxBar::updateValueFromParent)
      .method("updateValue", &GxBar::updateValue)
      .method("updateBar", &GxBar::updateBar)
      .method("setCachedGraphics", &GxBar::setCachedGraphics)
      .method("setCachedFrontGraphics", &GxBar::setCachedFrontGraphics);
}

}  // namespace gx::ui
