#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "GraphicsFixture.h"
#include "gx/GxGFrontEnds.h"
#include "gx/GxSprite.h"
#include "gx/util/loaders/CachedGraphics.h"
#include "gx/util/loaders/TextureRegion.h"

namespace {

using gx::GxSprite;
using gx::make;
using gx::Ref;
using platform::BitmapData;

class GxSpriteBakedRotationTest : public gxtest::GraphicsFixture {};

TEST_F(GxSpriteBakedRotationTest, SheetLayoutFollowsTheRotationCount) {
  struct Case {
    int w, h, rotations;
    bool autoBuffer;
    int frameSize, sheetW, sheetH, frames;
    double step;
  } cases[] = {
      {10, 20, 16, false, 20, 83, 83, 16, 22.5}, {10, 20, 16, true, 30, 123, 123, 16, 22.5},
      {10, 20, 8, false, 20, 83, 41, 8, 45},     {10, 20, 10, false, 20, 83, 62, 12, 36},
      {10, 20, 0, false, 20, 20, 20, 1, 360},  // fewer than one counts as one
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(n);
    auto s = make<GxSprite>();
    const std::string key = "picture" + std::to_string(n++);
    ASSERT_TRUE(s->loadRotatedGraphic(gx::Dynamic(make<BitmapData>(c.w, c.h)), c.rotations, -1,
                                      false, c.autoBuffer, key));
    EXPECT_EQ(s->frameWidth, c.frameSize);
    EXPECT_EQ(s->frameHeight, c.frameSize);
    EXPECT_EQ(s->get_pixels()->width(), c.sheetW);
    EXPECT_EQ(s->get_pixels()->height(), c.sheetH);
    EXPECT_EQ(s->frames, c.frames);
    EXPECT_EQ(s->bakedRotationAngle, c.step);
    if (c.autoBuffer) {
      // The hit box keeps the picture's size inside the larger cell.
      EXPECT_EQ(s->width, 10);
      EXPECT_EQ(s->height, 20);
      EXPECT_EQ(s->offset->x, 10);
      EXPECT_EQ(s->offset->y, 5);
    }
    s->destroy();
  }
}

// A 4 × 2 picture in four quarter turns: cell 1 (90 degrees, clockwise)
// holds the picture standing on its side, pixel (x, y) at (2 - y, x).
TEST_F(GxSpriteBakedRotationTest, EachCellHoldsThePictureTurned) {
  auto picture = bitmap(4, 2);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 4; ++x) picture->setPixel32(x, y, 0xFF000000u | (x << 4 | y));
  auto s = make<GxSprite>();
  ASSERT_TRUE(s->loadRotatedGraphic(gx::Dynamic(picture), 4, -1, false, false, "bar"));
  EXPECT_EQ(s->cachedGraphics->key, "bar:-1:8x8:4");
  EXPECT_EQ(s->frames, 4);
  s->animation->set_frameIndex(1);
  auto cell = s->getGxFrameBitmapData();
  ASSERT_EQ(cell->width(), 4);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) {
      const bool picturePixel = x == 1 || x == 2;
      const std::uint32_t want = picturePixel ? picture->getPixel32(y, 2 - x) : 0u;
      EXPECT_EQ(cell->getPixel32(x, y), want) << x << "," << y;
    }
  const std::uint32_t painted = cell->getPixel32(1, 0);
  // The sprite's angle picks the cell once the animation runs.
  s->set_angle(180);
  s->update();
  EXPECT_EQ(s->animation->frameIndex, 2);

  // A second sprite baking the same picture shares the painted sheet.
  picture->fillRect(picture->rect(), 0xFFFFFFFFu);
  auto again = make<GxSprite>();
  again->loadRotatedGraphic(gx::Dynamic(picture), 4, -1, false, false, "bar");
  EXPECT_EQ(again->cachedGraphics.get(), s->cachedGraphics.get());
  again->animation->set_frameIndex(1);
  EXPECT_EQ(again->getGxFrameBitmapData()->getPixel32(1, 0), painted);
}

TEST_F(GxSpriteBakedRotationTest, FramesOfStripsAndKeys) {
  // Frame 2 of a 64 × 16 strip is the square at x 32; frame 5 lies below
  // the strip, so its picture is the new bitmap's opaque white.
  auto strip = bitmap(64, 16);
  strip->fillRect(platform::Rectangle(32, 0, 16, 16), 0xFF00FF00u);
  auto s = make<GxSprite>();
  ASSERT_TRUE(s->loadRotatedGraphic(gx::Dynamic(strip), 1, 2, false, false, "strip"));
  EXPECT_EQ(s->cachedGraphics->key, "strip:2:16x16:1");
  EXPECT_EQ(s->getGxFrameBitmapData()->getPixel32(8, 8), 0xFF00FF00u);
  ASSERT_TRUE(s->loadRotatedGraphic(gx::Dynamic(strip), 1, 5, false, false, "strip"));
  EXPECT_EQ(s->getGxFrameBitmapData()->getPixel32(8, 8), 0xFFFFFFFFu);

  // A texture region is keyed by its entry and area.
  auto entry = gx::GxG::bitmap->add(gx::Dynamic(strip), false, "stripEntry");
  auto tr = make<gx::util::loaders::TextureRegion>(entry, 32, 0, 0, 0, 0, 0, 16, 16);
  ASSERT_TRUE(s->loadRotatedGraphic(gx::Dynamic(tr), 2));
  EXPECT_EQ(s->cachedGraphics->key, "stripEntry:32:0:16:16:2");

  // No key can be made for a bitmap without one: nothing changes.
  Ref<gx::util::loaders::CachedGraphics> before = s->cachedGraphics;
  EXPECT_EQ(s->loadRotatedGraphic(gx::Dynamic(bitmap(4, 4))), nullptr);
  EXPECT_EQ(s->cachedGraphics.get(), before.get());
}

}  // namespace
