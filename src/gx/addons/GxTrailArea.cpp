/*
 * Keeps a canvas that draw renews in a fixed order: fade what is there, stamp the group's members
 * on top, then make sure the sprite shows the canvas. The stamping code reports each covered area
 * to ink, which grows _inked, and fade relies on that rectangle to find the pixels it must change.
 * Replacing or blanking the canvas therefore has to empty _inked as well.
 */
#include "gx/addons/GxTrailArea.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "gx/util/GxPoint.h"
#include "gx/util/loaders/CachedGraphics.h"
#include "platform/BlendMode.h"
#include "platform/ColorTransform.h"
#include "platform/Matrix.h"
#include "platform/PixelBlend.h"
#include "runtime/ClassBuilder.h"

namespace gx::addons {

void GxTrailArea::construct(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height,
                            double alphaMult, std::int32_t renewEvery, bool simple, bool smooth,
                            const std::string& blend) {
  delay = 2;
  simpleRender = false;
  blendMode.clear();
  redMultiplier = greenMultiplier = blueMultiplier = 1;
  redOffset = greenOffset = blueOffset = alphaOffset = 0;
  _counter = 0;
  _width = _height = 1;
  GxSprite::construct(x, y);
  // Compares against the 1 x 1 size set above, so any other size makes the first canvas here,
  // before showCanvas needs it.
  setSize(width, height);
  showCanvas();
  group = make<group::GxTypedGroup<GxSprite>>(0);
  delay = renewEvery;
  simpleRender = simple;
  blendMode = blend;
  antialiasing = smooth;
  alphaMultiplier = alphaMult;
}

void GxTrailArea::destroy() {
  // The members belong to others: only the references go.
  if (group) group->clear();
  // With the group and the canvas gone, add returns null and draw no longer renews anything.
  group = nullptr;
  blendMode.clear();
  canvas = nullptr;
  GxSprite::destroy();
}

// The old afterimages are lost. The sprite is not told here: showCanvas notices the different
// bitmap at the next renewal.
void GxTrailArea::newCanvas() {
  canvas = make<platform::BitmapData>(toInt(_width), toInt(_height), true, 0u);
  framePixels = canvas;
  _inked = platform::Rectangle();
}

void GxTrailArea::setSize(double w, double h) {
  // The defaults go in before the comparison, so a request for 0 x 0 on a 320 x 180 area keeps its
  // canvas.
  if (w <= 0) w = DEFAULT_WIDTH;
  if (h <= 0) h = DEFAULT_HEIGHT;
  if (w == _width && h == _height) return;
  _width = width = w;
  _height = height = h;
  newCanvas();
}

// Returns the width really used: -5 gives 320.
double GxTrailArea::set_width(double value) {
  if (value <= 0) value = DEFAULT_WIDTH;
  const bool changed = value != _width;
  _width = width = value;
  if (changed) newCanvas();
  return value;
}

double GxTrailArea::set_height(double value) {
  if (value <= 0) value = DEFAULT_HEIGHT;
  const bool changed = value != _height;
  _height = height = value;
  if (changed) newCanvas();
  return value;
}

void GxTrailArea::showCanvas() {
  // Compares the bitmap itself, so renewals that only repaint the same canvas skip set_pixels.
  if (canvas && (!cachedGraphics || cachedGraphics->bitmap != canvas)) set_pixels(canvas);
}

// _counter is left alone, so the rhythm of renewals does not shift.
void GxTrailArea::resetTrail() {
  if (canvas) canvas->fillRect(canvas->rect(), 0);
  _inked = platform::Rectangle();
}

Ref<GxSprite> GxTrailArea::add(const Ref<GxSprite>& sprite) {
  return group ? group->add(sprite) : nullptr;
}

void GxTrailArea::ink(const platform::Rectangle& stamp) {
  // Whole pixels around it, a pixel more on each side for smoothing.
  const double left = std::floor(stamp.x) - 1, top = std::floor(stamp.y) - 1;
  const platform::Rectangle cells =
      platform::Rectangle(left, top, std::ceil(stamp.right()) + 1 - left,
                          std::ceil(stamp.bottom()) + 1 - top)
          .intersection(canvas->rect());
  if (cells.isEmpty()) return;
  // Joining with the empty rectangle would stretch the area to that rectangle's own position.
  if (_inked.isEmpty()) {
    _inked = cells;
    return;
  }
  const double l = std::min(_inked.x, cells.x), t = std::min(_inked.y, cells.y);
  _inked = platform::Rectangle(l, t, std::max(_inked.right(), cells.right()) - l,
                               std::max(_inked.bottom(), cells.bottom()) - t);
}

// With only an alpha multiplier of 0.8, an alpha of 255 becomes 204 and then about 163. _inked
// does not shrink as stamps fade out; it starts again only with a reset or a new canvas.
void GxTrailArea::fade() {
  const platform::ColorTransform transform(redMultiplier, greenMultiplier, blueMultiplier,
                                           alphaMultiplier, redOffset, greenOffset, blueOffset,
                                           alphaOffset);
  // A transform that raises a blank pixel changes the whole canvas.
  if (platform::PixelBlend::transform(transform, 0) != 0) _inked = canvas->rect();
  if (!_inked.isEmpty()) canvas->colorTransform(_inked, transform);
}

void GxTrailArea::stampMember(GxSprite& m) {
  Ref<platform::BitmapData> picture = m.getGxFrameBitmapData();
  if (!picture) return;
  if (simpleRender) {
    const platform::Rectangle source(0, 0, m.frameWidth, m.frameHeight);
    // Canvas coordinates start at the area's own corner, so its x and y are subtracted.
    const platform::Point at(m.x - m.offset->x - x, m.y - m.offset->y - y);
    ink(platform::Rectangle(at.x, at.y, source.width, source.height));
    canvas->copyPixels(*picture, source, at, nullptr, nullptr, true);
    return;
  }
  platform::Matrix matrix;
  const bool scaled = m.scale->x != 1 || m.scale->y != 1;
  // The angle is ignored for a member whose bakedRotationAngle is above 0.
  const bool turned = m.angle != 0 && m.bakedRotationAngle <= 0;
  if (scaled || turned) {
    // Moving the origin to 0,0 first and back afterwards makes the member scale and turn about its
    // origin: with origin 10,10 and scale 2, the corner 0,0 ends at -10,-10.
    matrix.translate(-m.origin->x, -m.origin->y);
    if (scaled) matrix.scale(m.scale->x, m.scale->y);
    if (turned) matrix.rotate(m.angle * M_PI / 180);
    matrix.translate(m.origin->x, m.origin->y);
  }
  matrix.translate(m.x - x, m.y - y);
  // The picture's corners where the matrix takes them.
  const double w = picture->width(), h = picture->height();
  double l = 0, t = 0, r = 0, b = 0;
  for (int k = 0; k < 4; ++k) {
    // Bit 0 of k picks the right edge and bit 1 the bottom one, so k = 3 is the lower right
    // corner. All four are needed because a turn can make any of them the outermost.
    const platform::Point p = matrix.transformPoint(platform::Point(k & 1 ? w : 0, k & 2 ? h : 0));
    l = k ? std::min(l, p.x) : p.x;
    t = k ? std::min(t, p.y) : p.y;
    r = k ? std::max(r, p.x) : p.x;
    b = k ? std::max(b, p.y) : p.y;
  }
  // Without this call, fade could miss the pixels drawn below and they would stay on the canvas.
  ink(platform::Rectangle(l, t, r - l, b - t));
  const platform::ColorTransform* tint =
      m.useColorTransform && m.colorTransform ? &*m.colorTransform : nullptr;
  canvas->draw(*picture, &matrix, tint, platform::blendModeFromName(blendMode), nullptr,
               antialiasing);
}

void GxTrailArea::draw() {
  // With delay 2 every second draw renews; a delay of 1 or less renews on each draw.
  if (++_counter >= delay && canvas) {
    _counter = 0;
    // Fading comes before stamping so that the new stamps start at full strength.
    fade();
    // A copy: a member may leave the group while it is stamped.
    const std::vector<Ref<GxSprite>> members =
        group ? group->members : std::vector<Ref<GxSprite>>{};
    for (const Ref<GxSprite>& member : members)
      if (member && member->exists) stampMember(*member);
    showCanvas();
  }
  GxSprite::draw();
}

void GxTrailArea::registerClass() {
  ClassBuilder<GxTrailArea>("addons.GxTrailArea")
      .extends<GxSprite>()
      .constructor<std::int32_t, std::int32_t, std::int32_t, std::int32_t, double, std::int32_t,
                   bool, bool, std::string>({0, 0, 0, 0, 0.8, 2, false, false, ""})
      .field("delay", &GxTrailArea::delay)
      .field("simpleRender", &GxTrailArea::simpleRender)
      .field("blendMode", &GxTrailArea::blendMode)
      .field("group", &GxTrailArea::group)
      .field("redMultiplier", &GxTrailArea::redMultiplier)
      .field("greenMultiplier", &GxTrailArea::greenMultiplier)
      .field("blueMultiplier", &GxTrailArea::blueMultiplier)
      .field("alphaMultiplier", &GxTrailArea::alphaMultiplier)
      .field("redOffset", &GxTrailArea::redOffset)
      .field("greenOffset", &GxTrailArea::greenOffset)
      .field("blueOffset", &GxTrailArea::blueOffset)
      .field("alphaOffset", &GxTrailArea::alphaOffset)
      .field("_counter", &GxTrailArea::_counter)
      .field("_width", &GxTrailArea::_width)
      .field("_height", &GxTrailArea::_height)
      .method("resetTrail", &GxTrailArea::resetTrail)
      .method("add", &GxTrailArea::add);
}

}  // namespace gx::addons
