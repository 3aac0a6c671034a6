/*
 * Linear gradients are turned into pixels here, and every form of output rests on one bitmap
 * builder. That builder settles the sizes, looks in the bitmap cache under a text key, and on a
 * miss fills a vector shape and draws it into a new bitmap, which it then stores. The row colours,
 * the sprite and both overlays start from that shared bitmap, so they get the same limits and the
 * same cache entry for an equal request.
 */
#include "gx/util/GxGradient.h"

#include <algorithm>
#include <numbers>

#include "gx/GxGFrontEnds.h"
#include "gx/GxSprite.h"
#include "gx/system/frontEnds/BitmapFrontEnd.h"
#include "gx/util/loaders/CachedGraphics.h"
#include "platform/Bitmap.h"
#include "platform/Shape.h"
#include "runtime/Dynamic.h"
#include "runtime/Make.h"
#include "runtime/Num.h"
#include "runtime/Ref.h"

namespace gx::util {

using platform::BitmapData;

namespace {

// Views a packed colour as unsigned so that shifting right brings in zeros: 0xFF000000 is negative
// as a signed integer, yet shifts by 24 to 0xFF.
std::uint32_t bits(std::int32_t color) {
  return static_cast<std::uint32_t>(color);
}

}  // namespace

GradientFillRecord GxGradient::createGradientMatrix(std::int32_t width, std::int32_t height,
                                                    const std::vector<std::int32_t>& colors,
                                                    std::int32_t chunkSize, std::int32_t rotation) {
  GradientFillRecord record;
  // The gradient spans one shrunken picture, not the full height: height 100 with chunk size 8
  // gives a band of 12.5, which the bitmap builder later stretches back.
  const double band = chunkSize <= 1 ? height : height / double(chunkSize);
  record.matrix.createGradientBox(width, band, std::numbers::pi / 180 * rotation, 0, 0);
  for (std::int32_t c : colors) record.alpha.push_back(((bits(c) >> 24) & 0xFF) / 255.0);
  const auto n = static_cast<std::int32_t>(colors.size());
  if (n <= 2) {
    record.ratio = {0, 255};
  } else {
    // Whole-number spacing for the inner stops; n is at least 3 here, so the divisor cannot be 0.
    // Five colours give 255 / 4 = 63 and the stops 0, 63, 126, 189, 255.
    const std::int32_t spread = 255 / (n - 1);
    record.ratio.push_back(0);
    for (std::int32_t i = 1; i < n - 1; ++i) record.ratio.push_back(spread * i);
    // The end is fixed at 255 rather than computed, so the last gap takes up what the division
    // dropped.
    record.ratio.push_back(255);
  }
  return record;
}

// Two requests share a cached bitmap exactly when this text is equal, so a new parameter that
// changes the pixels has to appear here too. Colour 0x80FF0000 is written as 16711680_128, and
// each entry, the last included, is followed by a comma and a space.
std::string GxGradient::getKey(std::int32_t width, std::int32_t height,
                               const std::vector<std::int32_t>& colors, std::int32_t chunkSize,
                               std::int32_t rotation) {
  std::string key = "Gradient: " + formatInt(width) + " x " + formatInt(height) + ", colors: [";
  for (std::int32_t c : colors)
    key += formatInt(bits(c) & 0xFFFFFF) + "_" + formatInt((bits(c) >> 24) & 0xFF) + ", ";
  return key + "], chunkSize: " + formatInt(chunkSize) + ", rotation: " + formatInt(rotation);
}

Ref<BitmapData> GxGradient::createGradientBitmapData(std::int32_t width, std::int32_t height,
                                                     const std::vector<std::int32_t>& colors,
                                                     std::int32_t chunkSize, std::int32_t rotation,
                                                     bool interpolate) {
  // Limits are applied before the key is built, so a width of 0 and a width of 1 find the same
  // entry.
  width = std::clamp(width, 1, BitmapData::MAX_SIZE);
  height = std::clamp(height, 1, BitmapData::MAX_SIZE);
  // A band cannot be less than one row, and dividing by 0 has no answer.
  chunkSize = std::max(chunkSize, 1);
  const std::string key = getKey(width, height, colors, chunkSize, rotation);
  // Works without a cache front end, drawing afresh each time. An entry whose bitmap is null is
  // passed over and the gradient is drawn again.
  if (GxG::bitmap && GxG::bitmap->checkCache(key))
    if (Ref<BitmapData> cached = GxG::bitmap->get(key)->bitmap) return cached;

  const GradientFillRecord fill = createGradientMatrix(width, height, colors, chunkSize, rotation);
  std::vector<std::uint32_t> rgb;
  for (std::int32_t c : colors) rgb.push_back(bits(c));
  auto shape = make<platform::Shape>();
  shape->graphics->beginGradientFill(
      platform::GradientType::LINEAR, rgb, fill.alpha, fill.ratio, fill.matrix,
      platform::SpreadMethod::PAD,
      interpolate ? platform::InterpolationMethod::RGB : platform::InterpolationMethod::LINEAR_RGB,
      0);
  // Must match the band in createGradientMatrix, otherwise the shape and its gradient box would
  // differ in height.
  const double band = chunkSize == 1 ? height : height / double(chunkSize);
  shape->graphics->drawRect(0, 0, width, band);

  // Starts fully transparent, which is what rows that no band reaches keep.
  auto result = make<BitmapData>(width, height, true, 0u);
  if (chunkSize == 1) {
    // Height 100 with chunk size 8 gives 12 rows, stretched to 96, and the last 4 stay clear. A
    // chunk size above the height gives 0 rows and an entirely transparent bitmap.
    result->draw(*shape);
  } else if (const std::int32_t rows = height / chunkSize; rows > 0) {
    // Each row of the small picture becomes chunkSize equal rows.
    auto bands = make<BitmapData>(width, rows, true, 0u);
    bands->draw(*shape);
    auto wrapper = make<platform::Bitmap>(bands);
    wrapper->scaleY = chunkSize;
    platform::Matrix stretch;
    stretch.scale(wrapper->scaleX, wrapper->scaleY);
    result->draw(*wrapper, &stretch);
  }
  // The bitmap handed out is the cached one, so drawing on it would also show in later results for
  // the same key.
  if (GxG::bitmap) GxG::bitmap->add(Dynamic(result), false, key);
  return result;
}

std::vector<std::int32_t> GxGradient::createGradientArray(std::int32_t width, std::int32_t height,
                                                          const std::vector<std::int32_t>& colors,
                                                          std::int32_t chunkSize,
                                                          std::int32_t rotation, bool interpolate) {
  Ref<BitmapData> bmp =
      createGradientBitmapData(width, height, colors, chunkSize, rotation, interpolate);
  std::vector<std::int32_t> rows;
  // Sized and looped by the bitmap's own height, since the requested one may have been clamped: a
  // height of 0 still yields one colour.
  rows.reserve(static_cast<std::size_t>(bmp->height()));
  for (std::int32_t y = 0; y < bmp->height(); ++y)
    rows.push_back(static_cast<std::int32_t>(bmp->getPixel32(0, y)));
  return rows;
}

Ref<GxSprite> GxGradient::createGradientGxSprite(std::int32_t width, std::int32_t height,
                                                 const std::vector<std::int32_t>& colors,
                                                 std::int32_t chunkSize, std::int32_t rotation,
                                                 bool interpolate) {
  Ref<BitmapData> bmp =
      createGradientBitmapData(width, height, colors, chunkSize, rotation, interpolate);
  auto sprite = make<GxSprite>();
  sprite->set_pixels(bmp);
  return sprite;
}

BitmapData* GxGradient::overlayGradientOnBitmapData(BitmapData* dest, std::int32_t width,
                                                    std::int32_t height,
                                                    const std::vector<std::int32_t>& colors,
                                                    std::int32_t destX, std::int32_t destY,
                                                    std::int32_t chunkSize, std::int32_t rotation,
                                                    bool interpolate) {
  if (!dest || dest->disposed()) return dest;
  // Only the size is limited, not the position, so an offset can still carry part of the gradient
  // past the edge.
  width = std::min(width, dest->width());
  height = std::min(height, dest->height());
  Ref<BitmapData> gradient =
      createGradientBitmapData(width, height, colors, chunkSize, rotation, interpolate);
  // The final true blends by alpha instead of replacing pixels, so clear rows below the last whole
  // band leave the destination as it was.
  dest->copyPixels(*gradient, gradient->rect(), platform::Point(destX, destY), nullptr, nullptr,
                   true);
  return dest;
}

GxSprite* GxGradient::overlayGradientOnGxSprite(GxSprite* dest, std::int32_t width,
                                                std::int32_t height,
                                                const std::vector<std::int32_t>& colors,
                                                std::int32_t destX, std::int32_t destY,
                                                std::int32_t chunkSize, std::int32_t rotation,
                                                bool interpolate) {
  if (!dest) return dest;
  if (width > dest->get_width()) width = toInt(dest->get_width());
  if (height > dest->get_height()) height = toInt(dest->get_height());
  Ref<GxSprite> gradient =
      createGradientGxSprite(width, height, colors, chunkSize, rotation, interpolate);
  dest->stamp(gradient.get(), destX, destY);
  // The sprite is a temporary owned by this method; it may be destroyed only after stamp() has
  // drawn from it.
  gradient->destroy();
  return dest;
}

}  // namespace gx::util
