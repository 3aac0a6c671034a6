/*
 * Loads sprite sheets through a padded copy. loadAnim() asks artifactFix() for the frames; that
 * looks the copy up in the graphics cache and, if it is missing, sizes it with returnContainer(),
 * fills the cells with placeTiles() and their edges with placeSafePixelColumn(). Both fillers walk
 * the sheet through eachFrame(), which takes its target corners from toNewCoord(), so that
 * function and the region cut at the end must keep the same pitch of w + 2.
 */
#include "game/util/ArtifactFix.h"

#include "gx/GxGFrontEnds.h"
#include "gx/GxSprite.h"
#include "gx/system/frontEnds/BitmapFrontEnd.h"
#include "gx/util/loaders/CachedGraphics.h"

namespace game::util {

using platform::BitmapData;
using platform::Point;
using platform::Rectangle;

namespace {

// Calls f(sx, sy, x0, y0) for every whole frame: its corner in the source and
// in the padded copy, column by column.
template <class F>
void eachFrame(const BitmapData& source, std::int32_t w, std::int32_t h, F f) {
  if (w <= 0 || h <= 0) return;
  // Integer division drops a partial frame at the right or bottom: 100 pixels at w = 24 give 4
  // columns and leave 4 pixels uncopied.
  const std::int32_t cols = source.width() / w;
  const std::int32_t rows = source.height() / h;
  for (std::int32_t i = 0; i < cols; ++i)
    for (std::int32_t j = 0; j < rows; ++j)
      f(i * w, j * h, ArtifactFix::toNewCoord(i, w, 1), ArtifactFix::toNewCoord(j, h, 1));
}

void copy(const BitmapData& source, BitmapData& target, Rectangle from, Point to) {
  target.copyPixels(source, from, to, nullptr, nullptr, true);
}

}  // namespace

std::int32_t ArtifactFix::toNewCoord(std::int32_t index, std::int32_t frameSize,
                                     std::int32_t border) {
  // Each earlier frame takes its size plus a border on both sides: for size 24 and border 1,
  // indexes 0, 1 and 2 start at 1, 27 and 53.
  return border + index * (frameSize + 2 * border);
}

gx::Ref<BitmapData> ArtifactFix::returnContainer(std::int32_t width, std::int32_t height,
                                                 std::int32_t w, std::int32_t h) {
  const std::int32_t cols = w > 0 ? width / w : 0;
  const std::int32_t rows = h > 0 ? height / h : 0;
  // Four pixels are allowed per frame where the grid uses two, so 4 columns of 24 get 112 pixels
  // and fill 104. The max keeps the bitmap at least 1 x 1 when no whole frame fits.
  return gx::make<BitmapData>(std::max(1, cols * (w + 4)), std::max(1, rows * (h + 4)), true,
                              0x00FFFFFF);
}

void ArtifactFix::placeTiles(const BitmapData& source, BitmapData& target, std::int32_t w,
                             std::int32_t h) {
  eachFrame(source, w, h, [&](double sx, double sy, double x0, double y0) {
    copy(source, target, Rectangle(sx, sy, w, h), Point(x0, y0));
  });
}

void ArtifactFix::placeSafePixelColumn(const BitmapData& source, BitmapData& target, std::int32_t w,
                                       std::int32_t h) {
  eachFrame(source, w, h, [&](double sx, double sy, double x0, double y0) {
    // Right, left, top, bottom. For the first 24 x 24 frame, at (1, 1), these land on x 25, x 0, y
    // 0 and y 25; the four corner pixels are not written.
    copy(source, target, Rectangle(sx + w - 1, sy, 1, h), Point(x0 + w, y0));
    copy(source, target, Rectangle(sx, sy, 1, h), Point(x0 - 1, y0));
    copy(source, target, Rectangle(sx, sy, w, 1), Point(x0, y0 - 1));
    copy(source, target, Rectangle(sx, sy + h - 1, w, 1), Point(x0, y0 + h));
  });
}

gx::Ref<gx::util::loaders::TextureRegion> ArtifactFix::artifactFix(const gx::Dynamic& graphic,
                                                                   std::int32_t w, std::int32_t h) {
  auto* cache = gx::GxG::bitmap.get();
  if (!cache || w <= 0 || h <= 0) return nullptr;
  gx::Ref<gx::util::loaders::CachedGraphics> source = cache->add(graphic);
  if (!source || !source->bitmap) return nullptr;
  // The key carries no frame size, so a sheet is expected to be cut at one w x h wherever it is
  // used.
  const std::string key = "fixed_" + source->key;
  gx::Ref<gx::util::loaders::CachedGraphics> fixed = cache->get(key);
  if (!fixed || !fixed->bitmap) {
    gx::Ref<BitmapData> padded =
        returnContainer(source->bitmap->width(), source->bitmap->height(), w, h);
    padded->lock();
    placeTiles(*source->bitmap, *padded, w, h);
    placeSafePixelColumn(*source->bitmap, *padded, w, h);
    padded->unlock();
    fixed = cache->add(gx::Dynamic(padded), false, key);
  }
  // The region spans the frame grid (a pitch of w + 2 from (1, 1)), not the
  // whole copy: cut from the copy's full width, a sheet of w / 2 columns or
  // more would gain an empty frame at the end of every row and renumber the
  // frames of the rows below.
  const std::int32_t cols = source->bitmap->width() / w;
  const std::int32_t rows = source->bitmap->height() / h;
  return gx::make<gx::util::loaders::TextureRegion>(fixed, 1, 1, w, h, 2, 2, cols * (w + 2),
                                                    rows * (h + 2));
}

void ArtifactFix::loadAnim(gx::GxSprite* sprite, const gx::Dynamic& graphic, std::int32_t w,
                           std::int32_t h, bool unique) {
  gx::Ref<gx::util::loaders::TextureRegion> region = artifactFix(graphic, w, h);
  // Without a region the sprite keeps the graphic it had.
  if (!sprite || !region) return;
  sprite->loadGraphic(gx::Dynamic(region), true, w, h, unique);
}

}  // namespace game::util
