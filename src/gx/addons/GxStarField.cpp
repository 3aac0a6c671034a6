/*
 * Paints a field of stars into the sprite's own bitmap, afresh on every draw. construct scatters
 * the stars, setStarSpeed gives each a random speed and records the range, and colorFor maps a
 * speed within that range to an entry of the table filled by setStarDepthColors. While that table
 * is empty, stars are drawn with colour 0.
 */
#include "gx/addons/GxStarField.h"

#include <cmath>

#include "gx/util/GxGradient.h"
#include "gx/util/GxRandom.h"
#include "runtime/ClassBuilder.h"
#include "runtime/Make.h"
#include "runtime/Num.h"
#include "runtime/Ref.h"

namespace gx::addons {

void GxStarField::construct(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height,
                            std::int32_t starAmount) {
  rain = false;
  bgColor = static_cast<std::int32_t>(0xFF000000);
  GxSprite::construct(x, y);
  if (width <= 0) width = 320;
  if (height <= 0) height = 180;
  // Asks for a unique graphic, since draw overwrites the whole bitmap and would change any sprite
  // sharing it.
  makeGraphic(width, height, bgColor, true);
  _stars.clear();
  for (std::int32_t i = 0; i < starAmount; ++i) {
    const double sx = util::GxRandom::intRanged(0, width);
    const double sy = util::GxRandom::intRanged(0, height);
    const double r = util::GxRandom::nextFloat() * M_PI * 2;
    _stars.push_back(make<GxStar>(i, sx, sy, 1.0, r));
  }
}

void GxStarField::destroy() {
  _stars.clear();
  _depthColors.clear();
  GxSprite::destroy();
}

std::uint32_t GxStarField::colorFor(double speed) const {
  // With a range of 10 to 50 and 4 colours, speed 30 gives 20 / 40 * 4 = 2, the third colour.
  const double at = std::trunc((speed - _minSpeed) / (_maxSpeed - _minSpeed) *
                               static_cast<double>(_depthColors.size()));
  // The test is negated so that NaN, which 0 / 0 gives when both bounds equal the speed, also
  // returns 0; the cast below needs a value inside the table.
  if (!(at >= 0 && at < static_cast<double>(_depthColors.size()))) return 0;
  return static_cast<std::uint32_t>(_depthColors[static_cast<std::size_t>(at)]);
}

void GxStarField::draw() {
  Ref<platform::BitmapData> pixels = get_pixels();
  if (pixels) {
    pixels->fillRect(platform::Rectangle(0, 0, pixels->width(), pixels->height()),
                     static_cast<std::uint32_t>(bgColor));
    for (const Ref<GxStar>& star : _stars) {
      const std::uint32_t color = colorFor(star->speed);
      const std::int32_t px = toInt(star->x);
      pixels->setPixel32(px, toInt(star->y), color);
      // Rain stretches a star upward into two pixels: one at y 12 also colours row 11.
      if (rain && star->y > 0) pixels->setPixel32(px, toInt(star->y - 1), color);
    }
  }
  GxSprite::draw();
}

std::vector<std::int32_t> GxStarField::depthColors(std::int32_t depth, std::int32_t lowestColor,
                                                   std::int32_t highestColor) {
  return util::GxGradient::createGradientArray(1, depth, {lowestColor, highestColor});
}

void GxStarField::setStarDepthColors(std::int32_t depth, std::int32_t lowestColor,
                                     std::int32_t highestColor) {
  _depthColors = depthColors(depth, lowestColor, highestColor);
}

void GxStarField::setStarSpeed(std::int32_t min, std::int32_t max) {
  _minSpeed = min;
  _maxSpeed = max;
  // Existing stars get new random speeds, so each call can also change their colours at the next
  // draw.
  for (const Ref<GxStar>& star : _stars) star->speed = util::GxRandom::floatRanged(min, max);
}

void GxStarField::registerClass() {
  ClassBuilder<GxStarField>("addons._GxStarField.GxStarField")
      .extends<GxSprite>()
      .field("bgColor", &GxStarField::bgColor)
      .field("rain", &GxStarField::rain)
      .field("_stars", &GxStarField::_stars)
      .field("_depthColors", &GxStarField::_depthColors)
      .field("_minSpeed", &GxStarField::_minSpeed)
      .field("_maxSpeed", &GxStarField::_maxSpeed)
      .method("setStarDepthColors", &GxStarField::setStarDepthColors)
      .method("setStarSpeed", &GxStarField::setStarSpeed);
}

}  // namespace gx::addons
