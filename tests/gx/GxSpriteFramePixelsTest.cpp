#include <gtest/gtest.h>

#include <cstdint>

#include "GraphicsFixture.h"
#include "gx/GxGFrontEnds.h"
#include "gx/GxSprite.h"
#include "gx/group/GxSpriteGroup.h"
#include "gx/system/GraphicDefault.h"
#include "gx/util/GxPoint.h"
#include "gx/util/loaders/TextureRegion.h"

namespace {

using gx::GxSprite;
using gx::make;
using gx::Ref;
using gx::util::GxPoint;
using platform::BitmapData;

class GxSpriteFramePixelsTest : public gxtest::GraphicsFixture {
 protected:
  Ref<GxSprite> showing(const Ref<BitmapData>& bmp, double x = 0, double y = 0) {
    auto s = make<GxSprite>(x, y);
    s->loadGraphic(gx::Dynamic(bmp));
    return s;
  }
};

TEST_F(GxSpriteFramePixelsTest, FramePixelsAreTheFrameAsShown) {
  // Without a graphic: the default image.
  auto plain = make<GxSprite>();
  plain->calcFrame(true);
  auto expected = make<gx::system::GraphicDefault>();
  ASSERT_TRUE(plain->framePixels);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x)
      ASSERT_EQ(plain->framePixels->getPixel32(x, y), expected->getPixel32(x, y));

  auto s = showing(bitmap(3, 2, {{0, 0, 0xFFFF0000u}, {2, 1, 0xFF00FF00u}}));
  EXPECT_TRUE(s->dirty);
  auto pixels = s->getGxFrameBitmapData();
  EXPECT_FALSE(s->dirty);
  EXPECT_EQ(pixels->getPixel32(0, 0), 0xFFFF0000u);

  // Mirroring marks the sprite dirty once; the next request is mirrored.
  s->set_flipX(true);
  EXPECT_TRUE(s->dirty);
  pixels = s->getGxFrameBitmapData();
  EXPECT_EQ(pixels->getPixel32(2, 0), 0xFFFF0000u);
  EXPECT_EQ(pixels->getPixel32(0, 1), 0xFF00FF00u);
  s->set_flipX(true);
  EXPECT_FALSE(s->dirty);
  s->set_flipY(true);
  pixels = s->getGxFrameBitmapData();
  EXPECT_EQ(pixels->getPixel32(2, 1), 0xFFFF0000u);

  // A tint reaches the pixels; drawing alone never rebuilds them.
  s->set_flipX(false);
  s->set_flipY(false);
  s->set_color(0x00FFFF);
  s->draw();
  EXPECT_TRUE(s->dirty);
  s->calcFrame(true);
  EXPECT_EQ(s->framePixels->getPixel32(0, 0), 0xFF000000u);
  EXPECT_EQ(s->framePixels->getPixel32(2, 1), 0xFF00FF00u);
}

TEST_F(GxSpriteFramePixelsTest, PixelHitTests) {
  auto s = showing(bitmap(4, 4, {{1, 1, 0xFFFFFFFFu}, {3, 3, 0xFFFFFFFFu}}), 10, 20);
  struct Case {
    double x, y;
    std::int32_t mask;
    bool hit;
  } cases[] = {
      {11.5, 21.5, 0xFF, true},                         // opaque pixel
      {10.5, 20.5, 0xFF, false},                        // transparent pixel
      {10.5, 20.5, 0, true},                            // any place of the box with mask 0
      {14, 24, 1, false},                               // right and bottom edge: outside the bitmap
      {14, 24, 0, true},         {14.5, 21, 0, false},  // past the box
  };
  for (const auto& c : cases)
    EXPECT_EQ(s->pixelsOverlapPoint(GxPoint::weak(c.x, c.y), c.mask), c.hit)
        << c.x << "," << c.y << " mask " << c.mask;
  // Half faded, an opaque pixel counts as 127.5: the alpha counts once.
  s->set_alpha(0.5);
  EXPECT_FALSE(s->pixelsOverlapPoint(GxPoint::weak(11.5, 21.5)));
  EXPECT_TRUE(s->pixelsOverlapPoint(GxPoint::weak(11.5, 21.5), 127));
  EXPECT_FALSE(s->pixelsOverlapPoint(GxPoint::weak(11.5, 21.5), 128));
  // The camera's scroll moves the sprite on screen and the point alike.
  camera->scroll->set(100, 0);
  EXPECT_TRUE(s->pixelsOverlapPoint(GxPoint::weak(11.5, 21.5), 127));
}

TEST_F(GxSpriteFramePixelsTest, ReplaceColorScansExactlyTheRegion) {
  const std::uint32_t red = 0xFFFF0000u, blue = 0xFF0000FFu;
  auto s = showing(bitmap(2, 2, {{1, 0, red}, {0, 1, red}}));
  s->getGxFrameBitmapData();
  EXPECT_FALSE(s->replaceColor(static_cast<std::int32_t>(red), static_cast<std::int32_t>(blue)));
  EXPECT_TRUE(s->dirty);
  EXPECT_EQ(s->get_pixels()->getPixel32(1, 0), blue);
  auto none =
      s->replaceColor(static_cast<std::int32_t>(red), static_cast<std::int32_t>(blue), true);
  ASSERT_TRUE(none);
  EXPECT_TRUE(none->empty());

  // A region that does not start at the corner: (2, 1) of size 2 × 2 is
  // scanned, and only it.
  auto sheet = bitmap(4, 3, {{0, 0, red}, {2, 1, red}, {3, 2, red}, {3, 0, red}});
  auto entry = gx::GxG::bitmap->add(gx::Dynamic(sheet));
  auto tr = make<gx::util::loaders::TextureRegion>(entry, 2, 1, 0, 0, 0, 0, 2, 2);
  auto part = make<GxSprite>();
  part->loadGraphic(gx::Dynamic(tr));
  auto found =
      part->replaceColor(static_cast<std::int32_t>(red), static_cast<std::int32_t>(blue), true);
  ASSERT_TRUE(found);
  ASSERT_EQ(found->size(), 2u);
  EXPECT_EQ((*found)[0]->x, 2);
  EXPECT_EQ((*found)[0]->y, 1);
  EXPECT_EQ((*found)[1]->x, 3);
  EXPECT_EQ((*found)[1]->y, 2);
  EXPECT_EQ(sheet->getPixel32(0, 0), red);
  EXPECT_EQ(sheet->getPixel32(3, 0), red);
  for (auto& p : *found) p->put();

  // A sprite group asks every child and joins their places.
  auto group = make<gx::group::GxSpriteGroup>();
  group->add(showing(bitmap(1, 1, {{0, 0, red}})));
  group->add(showing(bitmap(1, 2, {{0, 1, red}})));
  auto joined =
      group->replaceColor(static_cast<std::int32_t>(red), static_cast<std::int32_t>(blue), true);
  ASSERT_TRUE(joined);
  EXPECT_EQ(joined->size(), 2u);
  group->destroy();
}

TEST_F(GxSpriteFramePixelsTest, StampCopiesOrDrawsTheBrush) {
  auto target = make<GxSprite>();
  target->makeGraphic(8, 8, static_cast<std::int32_t>(0xFF000000), true);
  auto brush = showing(bitmap(2, 1, {{0, 0, 0xFFFF0000u}, {1, 0, 0x00000000u}}));
  target->stamp(brush.get(), 3, 4);
  auto px = target->get_pixels();
  EXPECT_EQ(px->getPixel32(3, 4), 0xFFFF0000u);
  EXPECT_EQ(px->getPixel32(4, 4), 0xFF000000u);  // the brush's clear pixel leaves the target

  // A brush turned a quarter clockwise about its origin (1, 1): its
  // top-left pixel moves to the top right.
  auto corner = showing(bitmap(2, 2, {{0, 0, 0xFF00FF00u}}));
  corner->set_angle(90);
  target->stamp(corner.get(), 0, 0);
  EXPECT_EQ(px->getPixel32(1, 0), 0xFF00FF00u);
  EXPECT_EQ(px->getPixel32(0, 0), 0xFF000000u);
  EXPECT_EQ(px->getPixel32(1, 1), 0xFF000000u);
}

}  // namespace
