/*
 * Sprites are run against a real bitmap cache and a real camera, and checked by the numbers they
 * leave behind: frame sizes and counts, use counts of cache entries, and the values a draw appends
 * to the camera. The fixture swaps the global cache, camera and camera list before each test and
 * puts them back afterwards. Tests of drawing go through one helper that empties the camera's
 * stack, draws the sprite once and returns what was recorded.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "gx/GxCamera.h"
#include "gx/GxGFrontEnds.h"
#include "gx/GxGWorld.h"
#include "gx/GxSprite.h"
#include "gx/system/frontEnds/BitmapFrontEnd.h"
#include "gx/util/loaders/TextureRegion.h"
#include "platform/BitmapData.h"
#include "runtime/Dynamic.h"
#include "runtime/Make.h"
#include "runtime/Ref.h"

namespace {

using gx::GxCamera;
using gx::GxSprite;
using gx::make;
using gx::Ref;
using platform::BitmapData;

// A fresh cache and one 320 x 180 camera as the default list, without a
// game object.
class GxSpriteTest : public ::testing::Test {
 protected:
  void SetUp() override {
    savedBitmap = gx::GxG::bitmap;
    savedCameras = GxCamera::defaultCameras;
    savedCamera = gx::GxG::camera;
    gx::GxG::bitmap = make<gx::system::frontEnds::BitmapFrontEnd>();
    gx::GxG::width = 320;
    gx::GxG::height = 180;
    camera = make<GxCamera>(0.0, 0.0, 320, 180, 1.0);
    GxCamera::defaultCameras = std::make_shared<gx::CameraList>(gx::CameraList{camera});
    gx::GxG::camera = camera;
  }
  void TearDown() override {
    camera->destroy();
    // Clear the cache while the global still points to this test's own; after the next line it
    // would empty the saved one.
    gx::GxG::bitmap->clearCache();
    gx::GxG::bitmap = savedBitmap;
    GxCamera::defaultCameras = savedCameras;
    gx::GxG::camera = savedCamera;
    // The size is zeroed, not put back to what it was before SetUp.
    gx::GxG::width = gx::GxG::height = 0;
  }

  // The records appended to the camera by one draw of the sprite.
  std::vector<double> drawn(GxSprite& s) {
    camera->clearDrawStack();
    s.draw();
    // Only the head item is read, and only up to position, which marks how many of its numbers are
    // in use.
    auto* item = camera->_headOfDrawStack.get();
    return std::vector<double>(item->drawData.begin(), item->drawData.begin() + item->position);
  }

  Ref<GxSprite> square(double x, double y) {
    auto s = make<GxSprite>(x, y);
    s->makeGraphic(16, 16);
    return s;
  }

  Ref<gx::system::frontEnds::BitmapFrontEnd> savedBitmap;
  std::shared_ptr<gx::CameraList> savedCameras;
  Ref<GxCamera> savedCamera, camera;
};

TEST_F(GxSpriteTest, LoadGraphicCutsFrames) {
  struct Case {
    int w, h;
    bool animated;
    int frameW, frameH, frames;
  } cases[] = {{64, 16, true, 16, 16, 4}, {64, 16, false, 64, 16, 1}, {16, 64, true, 16, 16, 4}};
  for (const auto& c : cases) {
    auto s = make<GxSprite>();
    s->loadGraphic(gx::Dynamic(make<BitmapData>(c.w, c.h)), c.animated);
    EXPECT_EQ(s->frameWidth, c.frameW);
    EXPECT_EQ(s->frameHeight, c.frameH);
    EXPECT_EQ(s->frames, c.frames);
    EXPECT_EQ(s->width, c.frameW);
    EXPECT_EQ(s->origin->x, c.frameW / 2.0);
    s->destroy();
  }
  // A texture region of tile size 0 cuts frames of the region's own size.
  auto entry = gx::GxG::bitmap->add(gx::Dynamic(make<BitmapData>(64, 32)));
  auto tr = make<gx::util::loaders::TextureRegion>(entry, 16, 0, 0, 0, 0, 0, 32, 16);
  auto s = make<GxSprite>();
  s->loadGraphic(gx::Dynamic(tr));
  EXPECT_EQ(s->frameWidth, 32);
  EXPECT_EQ(s->frame->frame->x, 16);
  EXPECT_EQ(tr->region->tileWidth, 0);
}

TEST_F(GxSpriteTest, UseCountsFollowTheSpritesShowingAnEntry) {
  auto bmp = make<BitmapData>(8, 8);
  auto a = make<GxSprite>(0.0, 0.0, gx::Dynamic(bmp));
  auto entry = a->cachedGraphics;
  // Loading the bitmap it already shows must not count the same sprite twice.
  a->loadGraphic(gx::Dynamic(bmp));
  EXPECT_EQ(entry->useCount, 1);
  auto b = a->clone();
  EXPECT_EQ(entry->useCount, 2);
  b->makeGraphic(2, 2);
  EXPECT_EQ(entry->useCount, 1);
  // The last user goes, so the entry leaves the cache and its bitmap is disposed.
  a->destroy();
  EXPECT_FALSE(gx::GxG::bitmap->checkCache(entry->key.empty() ? "pixels" : entry->key));
  EXPECT_TRUE(bmp->disposed());
}

TEST_F(GxSpriteTest, DrawRecords) {
  auto s = square(10, 20);
  // The first two numbers are the sprite's centre, 10 + 8 and 20 + 8; the four from index 3 are
  // the matrix, and the last is the alpha.
  EXPECT_EQ(drawn(*s), (std::vector<double>{18, 28, 0, 1, 0, 0, 1, 1}));
  // Negative zero equals zero, so the comparison above cannot see the sign.
  EXPECT_TRUE(std::signbit(drawn(*s)[4]));

  s->set_flipX(true);
  EXPECT_EQ(drawn(*s), (std::vector<double>{18, 28, 0, -1, 0, 0, 1, 1}));
  s->set_flipX(false);
  s->set_color(0xFF0000);
  // A tint appends three numbers with red last; white takes them away again.
  EXPECT_EQ(drawn(*s), (std::vector<double>{18, 28, 0, 1, 0, 0, 1, 1, 0, 0, 1}));
  s->set_color(0xFFFFFF);

  s->set_angle(90);
  auto r = drawn(*s);
  EXPECT_NEAR(r[3], 0, 1e-12);
  EXPECT_DOUBLE_EQ(r[4], 1);
  EXPECT_DOUBLE_EQ(r[5], -1);
  EXPECT_NEAR(r[6], 0, 1e-12);
  // Turning about the centre leaves the position at 18.
  EXPECT_DOUBLE_EQ(r[0], 18);
  s->set_angle(0);

  camera->scroll->set(5, 5);
  camera->_fxShakeOffset->set(1, 2);
  s->set_alpha(0.5);
  camera->set_alpha(0.5);
  // Scroll is subtracted and shake added: 18 - 5 + 1 = 14 and 28 - 5 + 2 = 25. The two alphas
  // multiply to 0.25.
  EXPECT_EQ(drawn(*s), (std::vector<double>{14, 25, 0, 1, 0, 0, 1, 0.25}));

  s->set_alpha(0);
  EXPECT_TRUE(drawn(*s).empty());
}

TEST_F(GxSpriteTest, OnScreenEdgesAndSetters) {
  // At x -16 the right edge lies at 0 and still counts as on screen; one pixel further left does
  // not.
  auto s = square(-16, 0);
  EXPECT_TRUE(s->isOnScreen(camera.get()));
  s->set_x(-17);
  EXPECT_FALSE(s->isOnScreen(camera.get()));

  EXPECT_EQ(s->set_alpha(1.5), 1);
  EXPECT_EQ(s->set_alpha(-1), 0);
  s->set_color(0x12FFFFFF);
  EXPECT_EQ(s->color, 0xFFFFFF);
  EXPECT_FALSE(s->isColored);

  s->set_facing(GxSprite::LEFT);
  EXPECT_FALSE(s->flipX);
  // Setting the flip rule does not apply it; facing has to be set again, even to the same side.
  s->setFacingFlip(GxSprite::LEFT, true, false);
  EXPECT_FALSE(s->flipX);
  s->set_facing(GxSprite::LEFT);
  EXPECT_TRUE(s->flipX);

  s->set_angle(30);
  s->_angleChanged = false;
  s->set_angle(30);
  EXPECT_FALSE(s->_angleChanged);
}

TEST_F(GxSpriteTest, HitboxHelpers) {
  auto s = square(0, 0);
  s->scale->set(2, 2);
  s->updateHitbox();
  EXPECT_EQ(s->width, 32);
  // The offset is half the size difference, (16 - 32) / 2 = -8, while the origin stays at the
  // unscaled frame's centre.
  EXPECT_EQ(s->offset->x, -8);
  EXPECT_EQ(s->origin->x, 8);

  auto t = make<GxSprite>();
  t->makeGraphic(16, 8);
  // A height of 0 takes the width's factor, 32 / 16 = 2; with both 0 the scale stays as it was.
  t->setGraphicSize(32, 0);
  EXPECT_EQ(t->scale->x, 2);
  EXPECT_EQ(t->scale->y, 2);
  t->setGraphicSize(0, 0);
  EXPECT_EQ(t->scale->x, 2);
}

// A sprite drawn or animated before it has a graphic gets the default image;
// a region too small for one frame leaves nothing to draw and nothing to
// divide by.
TEST_F(GxSpriteTest, DefaultImageAndEmptyRegions) {
  auto s = make<GxSprite>(0.0, 0.0);
  EXPECT_EQ(drawn(*s).size(), 8u);
  EXPECT_EQ(s->frameWidth, 16);

  auto t = make<GxSprite>();
  t->loadGraphic(gx::Dynamic(make<BitmapData>(8, 8)), false, 16, 16);
  EXPECT_EQ(t->frames, 0);
  EXPECT_EQ(t->frame, nullptr);
  t->animation->set_frameIndex(3);
  t->animation->randomFrame();
  t->update();
  EXPECT_TRUE(drawn(*t).empty());
}

TEST_F(GxSpriteTest, SetPixelsMakesAnEntryThatLeavesWithItsUser) {
  auto s = make<GxSprite>();
  auto bmp = make<BitmapData>(5, 3);
  s->set_pixels(bmp);
  EXPECT_EQ(s->frameWidth, 5);
  EXPECT_EQ(s->get_pixels(), bmp);
  // Copy the key first, since makeGraphic replaces the sprite's entry.
  const std::string key = s->cachedGraphics->key;
  s->makeGraphic(1, 1);
  EXPECT_FALSE(gx::GxG::bitmap->checkCache(key));
}

// Game code that keeps a sprite after destroying it may still call its
// loaders and size helpers: they change nothing and take no cache entry.
TEST_F(GxSpriteTest, DestroyedSpriteGivenAGraphic) {
  auto bmp = make<BitmapData>(32, 8);
  // This second sprite keeps the entry in use, so a count above 1 later would show that the
  // destroyed sprite had taken it again.
  auto shown = make<GxSprite>(0.0, 0.0, gx::Dynamic(bmp));
  auto entry = shown->cachedGraphics;
  ASSERT_EQ(entry->useCount, 1);

  auto s = make<GxSprite>(0.0, 0.0, gx::Dynamic(bmp));
  EXPECT_EQ(entry->useCount, 2);
  s->destroy();
  EXPECT_EQ(entry->useCount, 1);
  s->loadGraphic(gx::Dynamic(bmp), true);
  s->loadGraphic(gx::Dynamic(make<BitmapData>(4, 4)));
  s->makeGraphic(4, 4);
  s->set_pixels(make<BitmapData>(2, 2));
  s->loadGraphicFromSprite(shown.get());
  s->updateHitbox();
  s->setGraphicSize(16, 16);
  s->centerOffsets(true);
  s->centerOrigin();
  s->resetHelpers();
  s->update();
  EXPECT_TRUE(drawn(*s).empty());
  EXPECT_FALSE(s->isOnScreen(camera.get()));
  EXPECT_EQ(s->cachedGraphics, nullptr);
  EXPECT_EQ(entry->useCount, 1);

  // The other way round: a live sprite copies a destroyed one.
  auto copy = make<GxSprite>();
  copy->loadGraphicFromSprite(s.get());
  EXPECT_EQ(copy->cachedGraphics, nullptr);
  shown->destroy();
}

}  // namespace
