#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "gx/GraphicsFixture.h"
#include "gx/addons/GxTrailArea.h"
#include "gx/text/TextRenderFixture.h"
#include "platform/ColorTransform.h"
#include "platform/Matrix.h"

namespace {

using gx::GxSprite;
using gx::Ref;
using gx::addons::GxTrailArea;
using platform::BitmapData;

constexpr std::uint32_t WHITE = 0xFFFFFFFF;

// A size x size sprite of one colour at (x, y), not moving by itself.
Ref<GxSprite> block(double x, double y, int size = 4, std::uint32_t colour = WHITE) {
  auto s = gx::make<GxSprite>(x, y);
  s->loadGraphic(gx::Dynamic(gx::make<BitmapData>(size, size, true, colour)));
  s->moves = false;
  return s;
}

std::uint32_t canvasAt(const GxTrailArea& area, int x, int y) {
  return area.canvas->getPixel32(x, y);
}

class GxTrailAreaTest : public gxtest::GraphicsFixture {};

TEST_F(GxTrailAreaTest, ByDefaultAScreenSizedCanvasRenewedEverySecondDraw) {
  auto area = gx::make<GxTrailArea>();
  EXPECT_EQ(area->canvas->width(), 320);
  EXPECT_EQ(area->canvas->height(), 180);
  EXPECT_EQ(area->get_width(), 320);
  EXPECT_EQ(area->get_height(), 180);
  EXPECT_EQ(area->get_pixels(), area->canvas);
  EXPECT_EQ(area->alphaMultiplier, 0.8);
  EXPECT_EQ(area->delay, 2);
  auto member = block(10, 20);
  area->add(member);
  // The first draw shows the empty canvas, the second stamps.
  area->draw();
  EXPECT_EQ(canvasAt(*area, 10, 20), 0u);
  area->draw();
  EXPECT_EQ(canvasAt(*area, 10, 20), WHITE);
  area->destroy();
}

TEST_F(GxTrailAreaTest, StampsExistingMembersVisibleOrNotAndEachRenewalFadesOlderStamps) {
  auto area = gx::make<GxTrailArea>(0, 0, 64, 32, 0.5, 1);
  auto shown = block(0, 0);
  auto hidden = block(10, 0);
  auto gone = block(20, 0);
  hidden->set_visible(false);
  gone->exists = false;
  for (const auto& s : {shown, hidden, gone}) area->add(s);
  area->draw();
  EXPECT_EQ(canvasAt(*area, 1, 1), WHITE);
  EXPECT_EQ(canvasAt(*area, 11, 1), WHITE);
  EXPECT_EQ(canvasAt(*area, 21, 1), 0u);
  // Moved away: the old stamp keeps half its alpha per renewal.
  shown->setPosition(40, 0);
  area->draw();
  EXPECT_EQ(canvasAt(*area, 1, 1) >> 24, 0x7Fu);
  area->draw();
  EXPECT_EQ(canvasAt(*area, 1, 1) >> 24, 0x3Fu);
  EXPECT_EQ(canvasAt(*area, 41, 1), WHITE);
  // Gone at once with resetTrail; stamping goes on at the next renewal.
  area->resetTrail();
  EXPECT_EQ(canvasAt(*area, 41, 1), 0u);
  area->draw();
  EXPECT_EQ(canvasAt(*area, 41, 1), WHITE);
  area->destroy();
}

TEST_F(GxTrailAreaTest, ANewSizeStartsABlankCanvasShownFromTheNextRenewal) {
  auto area = gx::make<GxTrailArea>(0, 0, 64, 32, 0.8, 2);
  auto member = block(2, 2);
  area->add(member);
  area->draw();
  area->draw();
  const Ref<BitmapData> old = area->canvas;
  area->setSize(64, 32);
  EXPECT_EQ(area->canvas, old);
  EXPECT_EQ(canvasAt(*area, 2, 2), WHITE);
  area->setSize(0, 40);
  EXPECT_EQ(area->canvas->width(), 320);
  EXPECT_EQ(area->canvas->height(), 40);
  EXPECT_EQ(canvasAt(*area, 2, 2), 0u);
  EXPECT_EQ(area->get_pixels(), old);
  area->draw();
  area->draw();
  EXPECT_EQ(area->get_pixels(), area->canvas);
  EXPECT_EQ(canvasAt(*area, 2, 2), WHITE);
  area->set_width(100);
  EXPECT_EQ(area->canvas->width(), 100);
  EXPECT_EQ(area->get_width(), 100);
  area->destroy();
}

TEST_F(GxTrailAreaTest, SimpleStampsSubtractTheDrawingOffsetTransformedOnesDoNot) {
  for (const bool simple : {true, false}) {
    SCOPED_TRACE(simple);
    auto area = gx::make<GxTrailArea>(5, 5, 64, 32, 0.8, 1, simple);
    auto member = block(20, 15, 1);
    member->offset->set(2, 3);
    area->add(member);
    area->draw();
    const int x = simple ? 13 : 15, y = simple ? 7 : 10;
    EXPECT_EQ(canvasAt(*area, x, y), WHITE);
    EXPECT_EQ(canvasAt(*area, simple ? 15 : 13, simple ? 10 : 7), 0u);
    area->destroy();
  }
}

// The canvas is sized by level coordinates and mostly blank; the area fades
// only the part its stamps reached. The canvas must stay what fading the
// whole of it gives, renewal after renewal, for a transform that keeps blank
// pixels blank (the skull's) and for one that raises them, in both stamping
// modes, across a resetTrail.
TEST_F(GxTrailAreaTest, FadingOnlyTheInkedPartGivesTheCanvasOfFadingItWhole) {
  struct Look {
    const char* name;
    bool simple;
    double alphaOffset, greenOffset;
  };
  for (const Look& look :
       {Look{"skull", true, 0, -100}, Look{"drawn", false, 0, -100}, Look{"raised", true, 3, 20}}) {
    SCOPED_TRACE(look.name);
    auto area = gx::make<GxTrailArea>(100, 50, 600, 300, 0.8, 1, look.simple);
    area->greenOffset = look.greenOffset;
    area->blueOffset = -42;
    area->alphaOffset = look.alphaOffset;
    auto first = block(150, 60, 6, 0xFF80C0FF);
    auto second = block(400, 200, 3);
    second->angle = 30;
    area->add(first);
    area->add(second);
    auto whole = gx::make<BitmapData>(600, 300, true, 0u);
    const platform::ColorTransform fade(1, 1, 1, 0.8, 0, look.greenOffset, -42, look.alphaOffset);
    for (int n = 0; n < 40; ++n) {
      first->setPosition(150 + 7 * n, 60 + (n % 9) * 3);
      second->setPosition(400 - 5 * n, 200 - 2 * n);
      if (n == 25) {
        area->resetTrail();
        whole->fillRect(whole->rect(), 0);
      }
      area->draw();
      whole->colorTransform(whole->rect(), fade);
      for (GxSprite* s : {first.get(), second.get()}) {
        if (look.simple) {
          whole->copyPixels(*s->getGxFrameBitmapData(),
                            platform::Rectangle(0, 0, s->frameWidth, s->frameHeight),
                            platform::Point(s->x - s->offset->x - 100, s->y - s->offset->y - 50),
                            nullptr, nullptr, true);
        } else {
          platform::Matrix m;
          if (s->angle != 0) {
            m.translate(-s->origin->x, -s->origin->y);
            m.rotate(s->angle * M_PI / 180);
            m.translate(s->origin->x, s->origin->y);
          }
          m.translate(s->x - 100, s->y - 50);
          whole->draw(*s->getGxFrameBitmapData(), &m);
        }
      }
      ASSERT_TRUE(area->canvas->pixels() == whole->pixels()) << "renewal " << n;
    }
    area->destroy();
  }
}

// The members belong to others: the area lets go of them and they live on.
TEST_F(GxTrailAreaTest, DestroyLetsGoOfTheMembersWithoutDestroyingThem) {
  auto area = gx::make<GxTrailArea>();
  auto member = block(0, 0);
  area->add(member);
  area->destroy();
  EXPECT_FALSE(area->group);
  EXPECT_TRUE(member->exists);
  EXPECT_TRUE(member->animation);
  member->destroy();
}

class GxTrailAreaRenderTest : public TextRenderFixture {};

// The grey level of a pixel, or -1 when it is not an opaque grey.
int greyLevel(std::uint32_t pixel) {
  const int r = (pixel >> 16) & 0xFF, g = (pixel >> 8) & 0xFF, b = pixel & 0xFF;
  return (pixel >> 24) == 0xFF && r == g && g == b ? b : -1;
}

TEST_F(GxTrailAreaRenderTest, AMovingSpriteLeavesFadingAfterimagesBehindIt) {
  auto area = gx::make<GxTrailArea>(0, 0, 0, 0, 0.5, 1, true);
  state().add(area);
  auto mover = block(50, 50);
  state().add(mover);
  area->add(mover);
  Ref<BitmapData> shot;
  for (int step = 0; step < 4; ++step) {
    mover->set_x(50 + step * 8);
    shot = shoot();
  }
  // The sprite itself, then copies half as strong for each renewal since
  // (a blended channel may round by a step or two).
  EXPECT_EQ(shot->getPixel32(75, 51), WHITE);
  const int expected[] = {128, 64, 32};
  for (int age = 1; age <= 3; ++age) {
    const int level = greyLevel(shot->getPixel32(75 - age * 8, 51));
    EXPECT_NEAR(level, expected[age - 1], 3) << age;
  }
  // Nothing ahead of it or between the copies.
  EXPECT_EQ(shot->getPixel32(85, 51), 0xFF000000u);
  EXPECT_EQ(shot->getPixel32(56, 51), 0xFF000000u);
}

}  // namespace
