/*
 * Pixel tests between sprites, a pixel test for a single point, and the building of walls around a
 * camera. pixelPerfectCheck places both sprites on screen, intersects their boxes, maps the
 * overlap back into each frame bitmap and compares alpha there pixel by pixel. Turned sprites are
 * first drawn into scratch bitmaps from GxBitmapDataPool, which go back to the pool before the
 * result is returned. The points, rectangles and matrices are static and overwritten by each
 * check, so their contents mean nothing between calls.
 */
#include "gx/util/GxCollision.h"

#include <algorithm>
#include <cmath>

#include "gx/GxCamera.h"
#include "gx/GxGWorld.h"
#include "gx/GxSprite.h"
#include "gx/group/GxGroup.h"
#include "gx/tile/GxTileblock.h"
#include "gx/util/GxBitmapDataPool.h"
#include "gx/util/GxMath.h"
#include "gx/util/GxRect.h"
#include "runtime/Make.h"
#include "runtime/Num.h"
#include "runtime/Ref.h"

namespace gx::util {

using platform::BitmapData;

namespace {

// The overlap's pixel i (row by row) of one test bitmap; places past the
// bitmap read as transparent.
std::uint32_t alphaAt(const BitmapData& bmp, const platform::Rectangle& area, std::int32_t i) {
  // With a width of 5, i = 7 is column 2 of row 1. The width must be at least 1, which the
  // caller's overlap test ensures.
  const std::int32_t w = toInt(area.width);
  return bmp.getPixel32(toInt(area.x) + i % w, toInt(area.y) + i / w) >> 24;
}

// A sprite's frame drawn turned about its origin into the middle of a
// scratch bitmap the size of its bounds.
Ref<BitmapData> turned(GxSprite& sprite, const BitmapData& frame,
                       const platform::Rectangle& bounds) {
  platform::Matrix& m = GxCollision::testMatrix;
  m.identity();
  // The origin moves to (0, 0) first because rotate turns about that point; the last translate
  // then carries it to the middle of the scratch bitmap.
  m.translate(-sprite.origin->x, -sprite.origin->y);
  m.rotate(sprite.angle * M_PI / 180);
  m.translate(bounds.width * 0.5, bounds.height * 0.5);
  // A pooled bitmap may hold old pixels, so the requested area is filled with transparent before
  // drawing.
  Ref<BitmapData> scratch = GxBitmapDataPool::get(toInt(std::floor(bounds.width)),
                                                  toInt(std::floor(bounds.height)), true, 0u);
  scratch->draw(frame, &m);
  return scratch;
}

}  // namespace

bool GxCollision::pixelPerfectCheck(GxSprite* contact, GxSprite* target,
                                    std::int32_t alphaTolerance, GxCamera* camera) {
  if (!contact || !target) return false;
  if (!camera) camera = GxG::camera.get();
  const double scrollX = camera ? camera->scroll->x : 0, scrollY = camera ? camera->scroll->y : 0;
  // One turned sprite is enough to send both down the rotated path, so that bounds and bitmaps are
  // laid out the same way for each.
  const bool considerRotation = contact->angle != 0 || target->angle != 0;

  auto screenPoint = [&](GxSprite& s, platform::Point& p) {
    p.setTo(s.x - toInt(scrollX * s.scrollFactor->x) - s.offset->x,
            s.y - toInt(scrollY * s.scrollFactor->y) - s.offset->y);
  };
  auto screenBounds = [&](GxSprite& s, const platform::Point& p, platform::Point& centre,
                          platform::Rectangle& b) {
    if (!considerRotation) {
      b.setTo(p.x, p.y, s.frameWidth, s.frameHeight);
      return;
    }
    centre.setTo(s.origin->x, s.origin->y);
    // The square is centred on the origin's screen position, with the origin's distance from the
    // frame corner as half its side. An origin of (3, 4) gives r = 5: a 10 by 10 square starting
    // at p + (-2, -1).
    const double r = centre.length();
    b.setTo(centre.x + p.x - r, centre.y + p.y - r, 2 * r, 2 * r);
  };
  screenPoint(*contact, pointA);
  screenPoint(*target, pointB);
  screenBounds(*contact, pointA, centerA, boundsA);
  screenBounds(*target, pointB, centerB, boundsB);

  const platform::Rectangle intersect = boundsA.intersection(boundsB);
  // An overlap thinner than one pixel has nothing to compare, and would give alphaAt a width of 0
  // to divide by.
  if (intersect.isEmpty() || intersect.width < 1 || intersect.height < 1) return false;
  matrixA.identity();
  // The matrices only carry the overlap's offset within each box: with boundsA.x = 10 and
  // intersect.x = 14, tx is -4 and the area read later starts at column 4.
  matrixA.translate(-(intersect.x - boundsA.x), -(intersect.y - boundsA.y));
  matrixB.identity();
  matrixB.translate(-(intersect.x - boundsB.x), -(intersect.y - boundsB.y));

  contact->calcFrame(true);
  target->calcFrame(true);
  Ref<BitmapData> testA = contact->framePixels, testB = target->framePixels;
  if (!testA || !testB) return false;
  const std::int32_t overlapWidth = toInt(intersect.width);
  const std::int32_t overlapHeight = toInt(intersect.height);
  if (considerRotation) {
    testA = turned(*contact, *testA, boundsA);
    testB = turned(*target, *testB, boundsB);
  }
  // From here boundsA and boundsB are areas inside the two bitmaps, no longer screen boxes; turned
  // needs the screen boxes, so it has to run before this.
  boundsA.setTo(toInt(-matrixA.tx), toInt(-matrixA.ty), overlapWidth, overlapHeight);
  boundsB.setTo(toInt(-matrixB.tx), toInt(-matrixB.ty), overlapWidth, overlapHeight);

  // Every other pixel first, then the ones between: a touch is usually
  // found sooner.
  const std::int32_t n = overlapWidth * overlapHeight;
  bool hit = false;
  for (std::int32_t start : {0, 1})
    for (std::int32_t i = start; i < n && !hit; i += 2)
      hit = alphaAt(*testA, boundsA, i) >= static_cast<std::uint32_t>(alphaTolerance) &&
            alphaAt(*testB, boundsB, i) >= static_cast<std::uint32_t>(alphaTolerance);
  if (considerRotation) {
    // Only scratch bitmaps go back. On the unrotated path testA and testB are the sprites' own
    // framePixels, which the pool would later hand out or dispose.
    GxBitmapDataPool::put(testA);
    GxBitmapDataPool::put(testB);
  }
  return hit;
}

bool GxCollision::pixelPerfectPointCheck(std::int32_t pointX, std::int32_t pointY, GxSprite* target,
                                         std::int32_t alphaTolerance) {
  if (!target) return false;
  // The box test comes first, so a point outside it costs no calcFrame.
  if (!GxMath::pointInCoordinates(pointX, pointY, std::floor(target->x), std::floor(target->y),
                                  toInt(target->get_width()), toInt(target->get_height())))
    return false;
  target->calcFrame(true);
  if (!target->framePixels) return false;
  // The right and bottom edges of the box lie outside the frame bitmap and
  // read as transparent.
  const std::uint32_t pixel = target->framePixels->getPixel32(
      toInt(std::floor(pointX - target->x)), toInt(std::floor(pointY - target->y)));
  return toInt(target->framePixelAlpha(pixel)) >= alphaTolerance;
}

Ref<group::GxGroup> GxCollision::createCameraWall(GxCamera* camera, std::int32_t placement,
                                                  std::int32_t thickness, bool adjustWorldBounds) {
  auto walls = make<group::GxGroup>(4);
  if (!camera || (placement != CAMERA_WALL_OUTSIDE && placement != CAMERA_WALL_INSIDE))
    return walls;
  const double cx = camera->x, cy = camera->y;
  const std::int32_t w = camera->width, h = camera->height, t = thickness;
  // Positions are floored, so -0.5 becomes -1. A thickness of half the camera height or more would
  // leave side walls with no height; they are raised to 1.
  auto wall = [&](double x, double y, std::int32_t width, std::int32_t height) {
    walls->add(make<tile::GxTileblock>(toInt(std::floor(x)), toInt(std::floor(y)),
                                       std::max(width, 1), std::max(height, 1)));
  };
  if (placement == CAMERA_WALL_OUTSIDE) {
    // A 100 by 80 camera at (0, 0) with thickness 10 gets a left wall at (-10, 10) of 10 by 60 and
    // a top wall at (-10, -10) of 120 by 10, which covers the corners.
    wall(cx - t, cy + t, t, h - 2 * t);
    wall(cx + w, cy + t, t, h - 2 * t);
    wall(cx - t, cy - t, w + 2 * t, t);
    wall(cx - t, cy + h, w + 2 * t, t);
    // These bounds take in the walls themselves: (-10, -10, 120, 100) for that camera.
    if (adjustWorldBounds && GxG::worldBounds)
      GxG::worldBounds->set(cx - t, cy - t, w + 2 * t, h + 2 * t);
  } else {
    // Inside, the same camera has its right wall at (90, 10) and its bottom wall at (0, 70), and
    // the world bounds equal the view.
    wall(cx, cy + t, t, h - 2 * t);
    wall(cx + w - t, cy + t, t, h - 2 * t);
    wall(cx, cy, w, t);
    wall(cx, cy + h - t, w, t);
    if (adjustWorldBounds && GxG::worldBounds) GxG::worldBounds->set(cx, cy, w, h);
  }
  return walls;
}

}  // namespace gx::util
