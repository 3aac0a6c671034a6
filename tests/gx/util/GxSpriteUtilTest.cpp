/*
 * Checks the drawing, placing, flicker, mask and fade helpers of GxSpriteUtil on small sprites.
 * The drawing tests read pixels back from the sprite's bitmap, comparing them with a distance
 * function or with single expected colours. The placing tests compare positions on a screen that
 * is 320 by 180. Fades need a tween manager and an elapsed time, both global, so that test sets
 * them, steps the manager by hand and puts them back.
 */
#include "gx/util/GxSpriteUtil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "../GraphicsFixture.h"
#include "gx/GxGTime.h"
#include "gx/GxSprite.h"
#include "gx/plugin/TweenManager.h"
#include "gx/tweens/GxTween.h"

namespace {

using gx::GxSprite;
using gx::make;
using gx::Ref;
using gx::util::DrawStyleRecord;
using gx::util::FillStyleRecord;
using gx::util::GxPoint;
using gx::util::GxSpriteUtil;
using gx::util::LineStyleRecord;
using platform::BitmapData;

// Colours with a high alpha do not fit a signed 32-bit number as written. The cast keeps the bits,
// so 0xFFFFFFFF becomes -1.
constexpr std::int32_t argb(std::uint32_t c) {
  return static_cast<std::int32_t>(c);
}

class GxSpriteUtilTest : public gxtest::GraphicsFixture {
 protected:
  // A sprite with its own clear w × h bitmap.
  Ref<GxSprite> canvas(int w, int h, double x = 0, double y = 0) {
    auto s = make<GxSprite>(x, y);
    s->makeGraphic(w, h, 0, true);
    return s;
  }
  // Every pixel whose centre is clearly inside (distance above 0.15) holds
  // color, every one clearly outside is clear.
  template <typename Inside>
  static void expectShape(const BitmapData& bmp, std::uint32_t color, Inside inside) {
    for (int y = 0; y < bmp.height(); ++y)
      for (int x = 0; x < bmp.width(); ++x) {
        const double d = inside(x + 0.5, y + 0.5);
        if (d > 0.15) {
          // A failed ASSERT leaves only this helper; the calling test goes on.
          ASSERT_EQ(bmp.getPixel32(x, y), color) << x << "," << y;
        } else if (d < -0.15) {
          ASSERT_EQ(bmp.getPixel32(x, y), 0u) << x << "," << y;
        }
      }
  }
};

TEST_F(GxSpriteUtilTest, ShapesDrawnIntoTheSpritesPixels) {
  // A circle with every default, on a sprite far from the origin: it is
  // centred in the sprite's own 20 × 20 frame with radius 10.
  auto s = canvas(20, 20, 100, 50);
  s->getGxFrameBitmapData();
  GxSpriteUtil::drawCircle(s.get());
  EXPECT_TRUE(s->dirty);
  expectShape(*s->get_pixels(), 0xFFFFFFFFu,
              [](double x, double y) { return 10 - std::hypot(x - 10, y - 10); });

  // A rounded rectangle 16 × 12 at (2, 2) with corners of radius 4.
  auto r = canvas(20, 16);
  GxSpriteUtil::drawRoundRect(r.get(), 2, 2, 16, 12, 8, 8, argb(0xFFFF0000));
  expectShape(*r->get_pixels(), 0xFFFF0000u, [](double x, double y) {
    // Clamping gives the nearest point of the inner rectangle whose corners are the arc centres.
    // If one coordinate is unchanged, the nearest straight side counts. Otherwise the point is in
    // a corner: (3, 3) clamps to (6, 6), and 4 - 4.24 is negative, so it lies outside.
    const double cx = std::clamp(x, 6.0, 14.0), cy = std::clamp(y, 6.0, 10.0);
    if (cx == x || cy == y) return std::min({x - 2, 18 - x, y - 2, 14 - y});
    return 4 - std::hypot(x - cx, y - cy);
  });

  // An L: exactly the pixels whose centres are inside, and the caller's
  // vertices stay as they were.
  auto p = canvas(12, 14);
  std::vector<Ref<GxPoint>> corners;
  for (auto [x, y] : {std::pair{2, 2}, {10, 2}, {10, 6}, {6, 6}, {6, 12}, {2, 12}})
    corners.push_back(GxPoint::get(x, y));
  GxSpriteUtil::drawPolygon(p.get(), corners, argb(0xFF00FF00));
  // Drawing again from the same vector would give another shape if the first call had changed the
  // points.
  GxSpriteUtil::drawPolygon(p.get(), corners, argb(0xFF00FF00));
  EXPECT_EQ(corners.size(), 6u);
  for (int y = 0; y < 14; ++y)
    for (int x = 0; x < 12; ++x) {
      // The L is a bar 8 wide and 4 high above a stem 4 wide and 6 high.
      const bool in =
          (y >= 2 && y < 6 && x >= 2 && x < 10) || (y >= 6 && y < 12 && x >= 2 && x < 6);
      ASSERT_EQ(p->get_pixels()->getPixel32(x, y), in ? 0xFF00FF00u : 0u) << x << "," << y;
    }
  // The points go back to their pool only after their last use.
  for (auto& c : corners) c->put();
  // No vertices: nothing is drawn.
  GxSpriteUtil::drawPolygon(p.get(), {}, argb(0xFFFF0000));
  EXPECT_EQ(p->get_pixels()->getPixel32(3, 3), 0xFF00FF00u);
}

TEST_F(GxSpriteUtilTest, StylesChooseColourAndWriteTheirDefaultsBack) {
  auto s = canvas(10, 10);
  GxSpriteUtil::drawRect(s.get(), 0, 0, 10, 10, argb(0x00FFFFFF));  // no alpha: nothing
  EXPECT_EQ(s->get_pixels()->getPixel32(5, 5), 0u);
  FillStyleRecord fill{true, argb(0xFF0000FF)};
  // An active fill record wins over the colour argument: white is passed but blue is drawn. With
  // hasFill false, the argument counts again.
  GxSpriteUtil::drawRect(s.get(), 0, 0, 4, 4, argb(0xFFFFFFFF), nullptr, &fill);
  EXPECT_EQ(s->get_pixels()->getPixel32(1, 1), 0xFF0000FFu);
  fill.hasFill = false;
  GxSpriteUtil::drawRect(s.get(), 0, 0, 4, 4, argb(0xFFFFFFFF), nullptr, &fill);
  EXPECT_EQ(s->get_pixels()->getPixel32(1, 1), 0xFFFFFFFFu);

  // A line without a style draws nothing; with one, it takes its colour.
  GxSpriteUtil::drawLine(s.get(), 0, 8.5, 10, 8.5);
  EXPECT_EQ(s->get_pixels()->getPixel32(5, 8), 0u);
  LineStyleRecord line;
  line.thickness = 1;
  line.color = argb(0xFFFF0000);
  DrawStyleRecord draw;
  // At y 8.5 a line of thickness 1 covers row 8 exactly, so the pixel gets the full colour instead
  // of a blend. Fields left unset in both records are filled in by the call, as the next checks
  // show.
  GxSpriteUtil::drawLine(s.get(), 0, 8.5, 10, 8.5, &line, &draw);
  EXPECT_EQ(s->get_pixels()->getPixel32(5, 8), 0xFFFF0000u);
  EXPECT_EQ(line.pixelHinting, false);
  EXPECT_EQ(line.miterLimit, 3);
  EXPECT_EQ(draw.smoothing, false);

  // Drawn through a matrix and clipped.
  DrawStyleRecord moved;
  // The matrix shifts the shape 5 to the right and the clip ends at x 7, so column 6 is the last
  // that can be painted.
  moved.matrix = platform::Matrix(1, 0, 0, 1, 5, 0);
  moved.clipRect = platform::Rectangle(0, 0, 7, 10);
  GxSpriteUtil::drawTriangle(s.get(), 0, 0, 4, argb(0xFF00FF00), nullptr, nullptr, &moved);
  EXPECT_EQ(s->get_pixels()->getPixel32(6, 3), 0xFF00FF00u);
  EXPECT_EQ(s->get_pixels()->getPixel32(7, 3), 0u);

  // Pixel (0, 0) was opaque white before. Reading back exactly 0x80123456 shows that fill replaces
  // pixels and does not blend over them.
  GxSpriteUtil::fill(s.get(), argb(0x80123456));
  EXPECT_EQ(s->get_pixels()->getPixel32(0, 0), 0x80123456u);
  EXPECT_EQ(s->get_pixels()->getPixel32(9, 9), 0x80123456u);
}

TEST_F(GxSpriteUtilTest, PlacingOnTheScreen) {
  auto s = canvas(16, 16);
  struct Wrap {
    // A sprite 16 wide wraps only once it is fully outside: at -16 it moves to 320, while at -15
    // one column is still visible and it stays.
    double x, want;
  } wraps[] = {{-16, 320}, {320, 0}, {-15, -15}, {100, 100}};
  for (const auto& w : wraps) {
    s->set_x(w.x);
    GxSpriteUtil::screenWrap(s.get());
    EXPECT_EQ(s->x, w.want) << w.x;
  }
  s->setPosition(400, -30);
  // The right limit is 320 - 16 = 304. For the wide sprite below it is 320 - 400 = -80.
  GxSpriteUtil::bound(s.get());
  EXPECT_EQ(s->x, 304);
  EXPECT_EQ(s->y, 0);
  auto wide = canvas(400, 4, 10, 0);
  GxSpriteUtil::bound(wide.get());
  EXPECT_EQ(wide->x, -80);  // the upper bound is applied last
  // Half of the space left over: (320 - 16) / 2 = 152 and (180 - 16) / 2 = 82.
  GxSpriteUtil::screenCenter(s.get());
  EXPECT_EQ(s->x, 152);
  EXPECT_EQ(s->y, 82);
  auto t = canvas(4, 4);
  // The step of 5 is between positions, not gaps: the second sprite lands at 10 + 5 = 15 although
  // the first is 16 wide.
  GxSpriteUtil::space({s.get(), t.get()}, 10, 20, 5);
  EXPECT_EQ(t->x, 15);
  EXPECT_EQ(t->y, 20);
}

TEST_F(GxSpriteUtilTest, FlickerShortcuts) {
  auto s = canvas(2, 2);
  EXPECT_EQ(GxSpriteUtil::flicker(s.get(), 1, 0.04, false), s.get());
  EXPECT_TRUE(GxSpriteUtil::isFlickering(s.get()));
  EXPECT_EQ(GxSpriteUtil::stopFlickering(s.get()), s.get());
  EXPECT_FALSE(GxSpriteUtil::isFlickering(s.get()));
  EXPECT_TRUE(s->visible);
}

TEST_F(GxSpriteUtilTest, MasksAndFades) {
  auto source = make<BitmapData>(2, 1, true, 0xFFFF0000u);
  auto mask = make<BitmapData>(2, 1, true, 0x00000000u);
  // Only the alpha of the mask matters. The result keeps the red of the source and takes alpha 0
  // for the left pixel and 0x80 for the right one. out starts as 1 × 1, so its bitmap has to be
  // replaced by a wider one.
  mask->setPixel32(1, 0, 0x80000000u);
  auto out = canvas(1, 1);
  EXPECT_EQ(GxSpriteUtil::alphaMask(out.get(), gx::Dynamic(source), gx::Dynamic(mask)), out.get());
  EXPECT_EQ(out->get_pixels()->getPixel32(0, 0), 0x00FF0000u);
  EXPECT_EQ(out->get_pixels()->getPixel32(1, 0), 0x80FF0000u);
  EXPECT_EQ(source->getPixel32(0, 0), 0xFFFF0000u);  // the source itself is copied
  // A source that is not an image gives null instead of the sprite.
  EXPECT_EQ(GxSpriteUtil::alphaMask(out.get(), gx::Dynamic(3), gx::Dynamic(mask)), nullptr);

  // The manager is shared by all tweens, so the old one is kept and restored at the end. The
  // checks between are EXPECTs, which do not return early and so cannot skip that step.
  auto saved = gx::tweens::GxTween::manager;
  gx::tweens::GxTween::manager = make<gx::plugin::TweenManager>();
  auto s = canvas(2, 2);
  int completed = 0;
  GxSpriteUtil::fadeOut(s.get(), 1, true,
                        gx::tweens::GxTween::Complete([&](gx::tweens::GxTween*) { ++completed; }));
  gx::GxG::elapsed = 0.5;
  gx::tweens::GxTween::manager->update();
  EXPECT_NEAR(s->alpha, 0.5, 0.01);
  // 0.5 + 0.6 runs past the duration of 1, yet alpha stops at exactly 0 and the callback has run
  // once.
  gx::GxG::elapsed = 0.6;
  gx::tweens::GxTween::manager->update();
  EXPECT_EQ(s->alpha, 0);
  EXPECT_EQ(s->color, 0);
  EXPECT_EQ(completed, 1);
  GxSpriteUtil::fadeIn(s.get(), 1, true);
  EXPECT_EQ(s->alpha, 0);
  // One step as long as the whole fade is enough to finish it.
  gx::GxG::elapsed = 1;
  gx::tweens::GxTween::manager->update();
  EXPECT_EQ(s->alpha, 1);
  gx::GxG::elapsed = 0;
  gx::tweens::GxTween::manager = saved;
}

}  // namespace
