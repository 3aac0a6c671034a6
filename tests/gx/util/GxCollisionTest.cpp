#include "gx/util/GxCollision.h"

#include <gtest/gtest.h>

#include <vector>

#include "../GraphicsFixture.h"
#include "gx/GxGWorld.h"
#include "gx/GxSprite.h"
#include "gx/group/GxGroup.h"
#include "gx/util/GxBitmapDataPool.h"

namespace {

using gx::GxSprite;
using gx::make;
using gx::Ref;
using gx::util::GxBitmapDataPool;
using gx::util::GxCollision;
using platform::BitmapData;

class GxCollisionTest : public gxtest::GraphicsFixture {
 protected:
  void TearDown() override {
    GxBitmapDataPool::clear();
    GxBitmapDataPool::set_maxLength(8);
    GraphicsFixture::TearDown();
  }
  Ref<GxSprite> solid(double x, double y, int w, int h, std::uint32_t color = 0xFFFFFFFFu) {
    auto s = make<GxSprite>(x, y);
    s->loadGraphic(gx::Dynamic(make<BitmapData>(w, h, true, color)));
    return s;
  }
};

TEST_F(GxCollisionTest, UnturnedSpritesTouchWhereBothAreOpaque) {
  // Two 16 × 16 sprites, each clear but for one corner pixel; overlapping by
  // one pixel exactly there.
  auto a = make<GxSprite>(0, 0);
  a->loadGraphic(gx::Dynamic(bitmap(16, 16, {{15, 15, 0xFFFFFFFFu}})));
  auto b = make<GxSprite>(15, 15);
  b->loadGraphic(gx::Dynamic(bitmap(16, 16, {{0, 0, 0xFFFFFFFFu}})));
  EXPECT_TRUE(GxCollision::pixelPerfectCheck(a.get(), b.get()));
  EXPECT_FALSE(GxCollision::pixelPerfectCheck(a.get(), b.get(), 256));
  b->set_x(14);  // now the corners miss each other
  EXPECT_FALSE(GxCollision::pixelPerfectCheck(a.get(), b.get()));
  EXPECT_TRUE(gx::GxG::pixelPerfectOverlap(a.get(), solid(14, 14, 2, 2).get()));

  // Edge to edge: no overlap, and no frame is rebuilt.
  auto c = solid(0, 0, 4, 4), d = solid(4, 0, 4, 4);
  EXPECT_FALSE(GxCollision::pixelPerfectCheck(c.get(), d.get()));
  EXPECT_TRUE(c->dirty);
  EXPECT_FALSE(c->framePixels);

  // With scroll factor 0 the sprites stay at their world places; with 1
  // both move by the scroll and the answer is the same.
  camera->scroll->set(100, 0);
  for (double factor : {0.0, 1.0}) {
    a->scrollFactor->set(factor, factor);
    b->scrollFactor->set(factor, factor);
    b->set_x(15);
    EXPECT_TRUE(GxCollision::pixelPerfectCheck(a.get(), b.get(), 1, camera.get()));
  }
}

// A 20 × 2 bar turned a quarter about its middle stands upright at x 9..10;
// a 2 × 2 dot then touches it only on that column.
TEST_F(GxCollisionTest, TurnedSpritesTouchWhereTheyShow) {
  auto bar = solid(0, 9, 20, 2);
  auto dot = solid(14, 9, 2, 2);
  EXPECT_TRUE(GxCollision::pixelPerfectCheck(bar.get(), dot.get()));
  bar->set_angle(90);
  EXPECT_FALSE(GxCollision::pixelPerfectCheck(bar.get(), dot.get()));
  dot->setPosition(9, 2);
  EXPECT_TRUE(GxCollision::pixelPerfectCheck(bar.get(), dot.get()));
  dot->set_angle(45);
  EXPECT_TRUE(GxCollision::pixelPerfectCheck(dot.get(), bar.get()));
  dot->setPosition(2, 2);
  EXPECT_FALSE(GxCollision::pixelPerfectCheck(dot.get(), bar.get()));
  // The scratch bitmaps went back to the pool and are reused.
  EXPECT_GE(GxBitmapDataPool::length, 2);
  EXPECT_LE(GxBitmapDataPool::length, 4);
}

TEST_F(GxCollisionTest, PointChecks) {
  auto s = solid(10, 20, 4, 4);
  s->get_pixels()->setPixel32(1, 1, 0x00000000u);
  struct Case {
    int x, y, tolerance;
    bool hit;
  } cases[] = {
      {10, 20, 1, true},  {11, 21, 1, false}, {11, 21, 0, true},
      {14, 24, 1, false},  // the right and bottom edge count as inside but read transparent
      {14, 24, 0, true},  {15, 20, 0, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(GxCollision::pixelPerfectPointCheck(c.x, c.y, s.get(), c.tolerance), c.hit)
        << c.x << "," << c.y;
  // Half faded, an opaque pixel counts as int(127.5) = 127.
  s->set_alpha(0.5);
  EXPECT_TRUE(GxCollision::pixelPerfectPointCheck(10, 20, s.get(), 127));
  EXPECT_FALSE(GxCollision::pixelPerfectPointCheck(10, 20, s.get(), 128));
}

TEST_F(GxCollisionTest, CameraWalls) {
  auto boxes = [](gx::group::GxGroup& g) {
    std::vector<std::vector<double>> out;
    for (auto& m : g.members) {
      auto* b = dynamic_cast<gx::GxObject*>(m.get());
      out.push_back({b->x, b->y, b->get_width(), b->get_height()});
    }
    return out;
  };
  const auto& wb = *gx::GxG::worldBounds;
  const double saved[4] = {wb.x, wb.y, wb.width, wb.height};
  auto outside =
      GxCollision::createCameraWall(camera.get(), GxCollision::CAMERA_WALL_OUTSIDE, 16, true);
  EXPECT_EQ(boxes(*outside),
            (std::vector<std::vector<double>>{
                {-16, 16, 16, 148}, {320, 16, 16, 148}, {-16, -16, 352, 16}, {-16, 180, 352, 16}}));
  EXPECT_EQ(gx::GxG::worldBounds->x, -16);
  EXPECT_EQ(gx::GxG::worldBounds->height, 212);
  auto inside = GxCollision::createCameraWall(camera.get(), GxCollision::CAMERA_WALL_INSIDE, 8);
  EXPECT_EQ(boxes(*inside),
            (std::vector<std::vector<double>>{
                {0, 8, 8, 164}, {312, 8, 8, 164}, {0, 0, 320, 8}, {0, 172, 320, 8}}));
  gx::GxG::worldBounds->set(1, 2, 3, 4);
  auto none = GxCollision::createCameraWall(camera.get(), 2, 16, true);
  EXPECT_EQ(none->length, 0);
  EXPECT_EQ(gx::GxG::worldBounds->x, 1);
  // Walls thicker than half the view still get a body.
  auto thick = GxCollision::createCameraWall(camera.get(), GxCollision::CAMERA_WALL_INSIDE, 100);
  EXPECT_EQ(boxes(*thick)[0][3], 1);
  for (auto* g : {outside.get(), inside.get(), none.get(), thick.get()}) g->destroy();
  gx::GxG::worldBounds->set(saved[0], saved[1], saved[2], saved[3]);
}

TEST_F(GxCollisionTest, ScratchPoolKeepsTheNewestFirst) {
  auto big = make<BitmapData>(16, 16, true, 0xFF112233u);
  GxBitmapDataPool::put(big);
  // Fits: handed back as it is, unless the size must be exact.
  auto exact = GxBitmapDataPool::get(10, 10, true, std::nullopt, true);
  EXPECT_NE(exact.get(), big.get());
  EXPECT_EQ(exact->width(), 10);
  EXPECT_EQ(exact->getPixel32(0, 0), 0xFFFFFFFFu);  // new, opaque white without a fill
  auto opaque = GxBitmapDataPool::get(4, 4, false);
  EXPECT_NE(opaque.get(), big.get());  // another transparency
  auto taken = GxBitmapDataPool::get(10, 10, true, 0u);
  EXPECT_EQ(taken.get(), big.get());
  EXPECT_EQ(taken->getPixel32(9, 9), 0u);             // the asked area is filled with 0...
  EXPECT_EQ(taken->getPixel32(12, 12), 0xFF112233u);  // ...the rest keeps its pixels
  EXPECT_EQ(GxBitmapDataPool::length, 0);

  // Full: the oldest is dropped and disposed; lowering the limit trims.
  GxBitmapDataPool::set_maxLength(2);
  std::vector<Ref<BitmapData>> bitmaps;
  for (int i = 0; i < 3; ++i) {
    bitmaps.push_back(make<BitmapData>(2, 2));
    GxBitmapDataPool::put(bitmaps.back());
  }
  EXPECT_TRUE(bitmaps[0]->disposed());
  EXPECT_EQ(GxBitmapDataPool::length, 2);
  EXPECT_EQ(GxBitmapDataPool::get(1, 1).get(), bitmaps[2].get());
  GxBitmapDataPool::set_maxLength(8);
  GxBitmapDataPool::put(bitmaps[2]);
  GxBitmapDataPool::put(make<BitmapData>(2, 2));
  GxBitmapDataPool::set_maxLength(1);
  EXPECT_EQ(GxBitmapDataPool::length, 1);
  EXPECT_TRUE(bitmaps[1]->disposed());
  EXPECT_TRUE(bitmaps[2]->disposed());
  // A pool that may hold nothing disposes what it is given.
  GxBitmapDataPool::set_maxLength(0);
  auto given = make<BitmapData>(2, 2);
  GxBitmapDataPool::put(given);
  EXPECT_TRUE(given->disposed());
  EXPECT_EQ(GxBitmapDataPool::length, 0);
}

}  // namespace
