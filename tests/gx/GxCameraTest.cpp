/*
 * Drives cameras by hand, with a fixed elapsed time and direct calls to update, and compares
 * scroll, dead zone, effect state and draw stack with worked numbers. The fixture provides a 320 x
 * 180 screen and a default zoom of 2, and puts the shared values back afterwards. Tests that
 * depend on time set elapsed before the first update, since follow steps and effects advance only
 * there.
 */
#include <gtest/gtest.h>

#include <vector>

#include "gx/GxCamera.h"
#include "gx/GxGTime.h"
#include "gx/GxGWorld.h"
#include "gx/GxSprite.h"
#include "gx/system/layer/TileSheetExt.h"
#include "gx/util/GxRect.h"
#include "gx/util/loaders/CachedGraphics.h"
#include "runtime/Make.h"

namespace {

using gx::GxCamera;
using gx::make;
using gx::Ref;

class GxCameraTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The size has to be set before a test makes a camera: one made without a size, or with size
    // 0, takes 320 x 180 from here.
    gx::GxG::width = 320;
    gx::GxG::height = 180;
    savedZoom = GxCamera::defaultZoom;
    GxCamera::defaultZoom = 2;
    savedElapsed = gx::GxG::elapsed;
  }
  void TearDown() override {
    GxCamera::defaultZoom = savedZoom;
    gx::GxG::elapsed = savedElapsed;
    gx::GxG::width = gx::GxG::height = 0;
  }
  double savedZoom = 1, savedElapsed = 0;
};

TEST_F(GxCameraTest, ConstructionAndSetters) {
  auto c = make<GxCamera>();
  EXPECT_EQ(c->width, 320);
  EXPECT_EQ(c->zoom, 2);
  // Half the width times the zoom, 160 * 2 = 320; the canvas sits half the unzoomed width to the
  // left, at -160.
  EXPECT_EQ(c->_displayOffset->x, 320);
  EXPECT_EQ(c->displaySprite->x, 320);
  EXPECT_EQ(c->displaySprite->scaleX, 2);
  EXPECT_EQ(c->canvas->x, -160);
  // Setters return the value they were given even when the field does not take it: a width of -5
  // is ignored, and an alpha of 1.5 is stored as 1.
  EXPECT_EQ(c->set_width(-5), -5);
  EXPECT_EQ(c->width, 320);
  EXPECT_EQ(c->set_alpha(1.5), 1.5);
  EXPECT_EQ(c->alpha, 1);
  c->set_color(0xFF8000);
  // The green byte of 0xFF8000 is 0x80, which is 128 of 255.
  EXPECT_DOUBLE_EQ(c->canvas->transform.colorTransform.greenMultiplier, 128 / 255.0);
  EXPECT_EQ(c->color, 0xFF8000);
}

// Each zone is centred across the view, for example (320 - 16) / 2 = 152 for lock-on. Lock-on and
// platformer zones sit a quarter of their own height above the middle: 82 - 4 = 78 and 60 - 15 =
// 45.
TEST_F(GxCameraTest, DeadZonesByStyle) {
  auto target = make<gx::GxSprite>();
  target->makeGraphic(16, 16);
  struct Case {
    std::int32_t style;
    double x, y, w, h;
  } cases[] = {{GxCamera::STYLE_LOCKON, 152, 78, 16, 16},
               {GxCamera::STYLE_PLATFORMER, 140, 45, 40, 60},
               {GxCamera::STYLE_TOPDOWN, 120, 50, 80, 80},
               {GxCamera::STYLE_TOPDOWN_TIGHT, 140, 70, 40, 40},
               {GxCamera::STYLE_SCREEN_BY_SCREEN, 0, 0, 320, 180}};
  auto c = make<GxCamera>(0.0, 0.0, 0, 0, 1.0);
  for (const auto& k : cases) {
    c->follow(target.get(), k.style);
    ASSERT_NE(c->deadzone, nullptr);
    EXPECT_EQ(c->deadzone->x, k.x) << k.style;
    EXPECT_EQ(c->deadzone->y, k.y) << k.style;
    EXPECT_EQ(c->deadzone->width, k.w) << k.style;
    EXPECT_EQ(c->deadzone->height, k.h) << k.style;
  }
  c->follow(target.get(), GxCamera::STYLE_NO_DEAD_ZONE);
  EXPECT_EQ(c->deadzone, nullptr);
  target->destroy();
  c->destroy();
}

TEST_F(GxCameraTest, FollowLerpLeadAndBounds) {
  gx::GxG::elapsed = 0.016;
  auto target = make<gx::GxSprite>(500.0, 0.0);
  target->makeGraphic(16, 16);
  auto c = make<GxCamera>(0.0, 0.0, 0, 0, 1.0);
  c->follow(target.get(), GxCamera::STYLE_LOCKON, nullptr, 4);
  c->update();
  // The scroll that puts the target at the left edge of the lock-on zone, 348; with a lerp of 4
  // one step covers 1 / (4 + 1) of it, 69.6.
  const double aim = 500 - 152;
  EXPECT_NEAR(c->scroll->x, aim / 5, 1e-9);  // a fifth of the way
  // Without lerp the view reaches its aim in one update. The target moved 3 pixels since the last
  // one, and a lead of 2 adds 3 * 2 = 6.
  c->followLerp = 0;
  c->followLead->set(2, 0);
  target->set_x(503);
  c->update();
  EXPECT_NEAR(c->scroll->x, 503 - 152 + 6, 1e-9);

  c->setBounds(0, 0, 200, 180);
  // The bounds are narrower than the view, so the right edges are aligned: 200 - 320 = -120.
  EXPECT_EQ(c->scroll->x, -120);
  c->setBounds(0, 0, 640, 360, true);
  EXPECT_EQ(gx::GxG::worldBounds->width, 640);
  target->destroy();
  c->destroy();
}

// A view placed at once stays put only when the follow step's aim moves
// with it.
TEST_F(GxCameraTest, ScrollTargetPlacedWithTheView) {
  gx::GxG::elapsed = 0.016;
  auto target = make<gx::GxSprite>(500.0, 0.0);
  target->makeGraphic(16, 16);
  auto c = make<GxCamera>(0.0, 0.0, 320, 180, 1.0);
  c->follow(target.get(), GxCamera::STYLE_LOCKON, nullptr, 4);
  c->deadzone = gx::util::GxRect::get(0, 0, 320, 180);  // any view holding the target
  c->update();
  // The target's right edge at 516 lies beyond the 320 wide zone, so the aim is 196 and the first
  // step covers 39.2.
  EXPECT_NEAR(c->scroll->x, (500 + 16 - 320) / 5.0, 1e-9);

  c->scroll->set(300, 0);  // the target still in view, the aim left behind
  c->update();
  // At scroll 300 the target is inside the zone and does not move the aim, so the view drifts back
  // towards 196, to 279.2.
  EXPECT_NEAR(c->scroll->x, 300 + (196 - 300) / 5.0, 1e-9);

  c->scroll->set(300, 0);
  c->setScrollTarget(300, 0);
  c->update();
  EXPECT_EQ(c->scroll->x, 300);
  EXPECT_EQ(c->scroll->y, 0);
  target->destroy();
  c->destroy();
}

TEST_F(GxCameraTest, EffectsRunAndStop) {
  gx::GxG::elapsed = 0.1;
  auto c = make<GxCamera>(0.0, 0.0, 320, 180, 1.0);
  int done = 0;
  c->flash(0xFFFFFFFF, 0.5, [&] { ++done; });
  c->flash(0xFFFF0000, 0.5, nullptr);  // ignored while running
  EXPECT_EQ(c->_fxFlashColor, 0xFFFFFFFFu);
  // Eight steps of 0.1 s run past the 0.5 s flash, and its callback must still come just once.
  for (int i = 0; i < 8; ++i) c->update();
  EXPECT_EQ(done, 1);

  // A duration of 0 must still end properly, with full alpha and one callback.
  c->fade(0xFF000000, 0, false, [&] { ++done; });
  c->update();
  c->update();
  EXPECT_EQ(c->_fxFadeAlpha, 1);
  EXPECT_EQ(done, 2);
  c->fade(0xFFFFFFFF, 1, true);  // blocked by the finished fade-out
  EXPECT_EQ(c->_fxFadeColor, 0xFF000000u);

  c->shake(
      0.05, 0.5, [&] { ++done; }, true, GxCamera::SHAKE_VERTICAL_ONLY);
  c->update();
  EXPECT_EQ(c->_fxShakeOffset->x, 0);
  // The limit is the intensity times the height, 0.05 * 180 = 9.
  EXPECT_LE(std::abs(c->_fxShakeOffset->y), 9);
  c->stopFX();
  EXPECT_EQ(c->_fxShakeOffset->y, 0);
  EXPECT_EQ(c->_fxFadeAlpha, 0);
  for (int i = 0; i < 8; ++i) c->update();
  EXPECT_EQ(done, 2);  // stopped effects call nothing

  c->allowShake = false;
  c->shake();
  c->update();
  EXPECT_EQ(c->_fxShakeOffset->x, 0);
  // With shaking off the request is kept but its time does not run down.
  EXPECT_EQ(c->_fxShakeDuration, 0.5);
  c->destroy();
}

TEST_F(GxCameraTest, DrawStackBatchesConsecutiveWritersOnly) {
  auto c = make<GxCamera>(0.0, 0.0, 320, 180, 1.0);
  auto a = make<gx::util::loaders::CachedGraphics>("a");
  auto b = make<gx::util::loaders::CachedGraphics>("b");
  auto* first = c->getDrawStackItem(a.get(), false, 0);
  EXPECT_EQ(c->getDrawStackItem(a.get(), false, 0), first);
  auto* second = c->getDrawStackItem(b.get(), false, 0);
  // The same graphic after another one needs a new item: adding to the first would draw it beneath
  // b.
  auto* third = c->getDrawStackItem(a.get(), false, 0);
  EXPECT_NE(second, first);
  EXPECT_NE(third, second);
  EXPECT_NE(c->getDrawStackItem(a.get(), true, 0), third);
  c->clearDrawStack();
  EXPECT_EQ(c->_headOfDrawStack->next, nullptr);
  // Recycled items come back from the free list with their arrays.
  auto* again = c->getDrawStackItem(a.get(), false, 0);
  EXPECT_EQ(again, c->_headOfDrawStack.get());
  EXPECT_NE(c->getDrawStackItem(b.get(), false, 0), nullptr);
  c->destroy();
}

}  // namespace
