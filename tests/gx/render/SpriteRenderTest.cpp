#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>

#include "gx/GxCamera.h"
#include "gx/GxGFrontEnds.h"
#include "gx/GxGWorld.h"
#include "gx/GxSprite.h"
#include "gx/GxState.h"
#include "gx/input/mouse/GxMouse.h"
#include "gx/system/HeadlessRunner.h"
#include "gx/system/frontEnds/CameraFrontEnd.h"
#include "platform/BitmapData.h"
#include "platform/Stage.h"
#include "runtime/Dynamic.h"
#include "runtime/Make.h"
#include "runtime/Ref.h"
#include "support/Pixels.h"
#include "support/RenderFixture.h"

namespace {

using gx::GxCamera;
namespace GxG = gx::GxG;
using gx::GxSprite;
using gx::Ref;
using platform::BitmapData;

// Renderers may round a blended channel by one or two steps.
using testsupport::near;

// A 320 x 180 game in a 320 x 180 headless window, so one game pixel is one
// window pixel; the main camera's background is opaque black.
class SpriteRenderTest : public testsupport::RenderFixture {
 protected:
  // A 16 x 16 sprite whose left half is red and right half green, with one
  // blue pixel at its top-left corner.
  Ref<GxSprite> marked(double x, double y) {
    auto bmp = gx::make<BitmapData>(16, 16, true, 0xFFFF0000u);
    bmp->fillRect(platform::Rectangle(8, 0, 8, 16), 0xFF00FF00u);
    bmp->setPixel32(0, 0, 0xFF0000FFu);
    auto s = gx::make<GxSprite>(x, y);
    s->loadGraphic(gx::Dynamic(bmp));
    s->moves = false;
    state().add(s);
    return s;
  }
};

TEST_F(SpriteRenderTest, FrameFlipScaleRotationAlphaAndTintReachThePixels) {
  auto s = marked(100, 50);
  auto shot = shoot();
  EXPECT_TRUE(near(shot->getPixel32(100, 50), 0xFF0000FF));
  EXPECT_TRUE(near(shot->getPixel32(103, 55), 0xFFFF0000));
  EXPECT_TRUE(near(shot->getPixel32(112, 55), 0xFF00FF00));
  EXPECT_TRUE(near(shot->getPixel32(99, 55), 0xFF000000));

  s->set_flipX(true);
  shot = shoot();
  EXPECT_TRUE(near(shot->getPixel32(103, 55), 0xFF00FF00));
  EXPECT_TRUE(near(shot->getPixel32(112, 55), 0xFFFF0000));
  EXPECT_TRUE(near(shot->getPixel32(115, 50), 0xFF0000FF));

  // Scaled 2x about the centre (108, 58): covers 92..124.
  s->set_flipX(false);
  s->scale->set(2, 2);
  shot = shoot();
  EXPECT_TRUE(near(shot->getPixel32(94, 55), 0xFFFF0000));
  EXPECT_TRUE(near(shot->getPixel32(122, 55), 0xFF00FF00));
  EXPECT_TRUE(near(shot->getPixel32(90, 55), 0xFF000000));

  // Turned 90 degrees clockwise about the centre: red comes on top.
  s->scale->set(1, 1);
  s->set_angle(90);
  shot = shoot();
  EXPECT_TRUE(near(shot->getPixel32(108, 53), 0xFFFF0000));
  EXPECT_TRUE(near(shot->getPixel32(108, 63), 0xFF00FF00));

  s->set_angle(0);
  s->set_alpha(0.5);
  s->set_color(0x0000FF);
  shot = shoot();
  // Red tinted blue is black; green tinted blue too; half over black.
  EXPECT_TRUE(near(shot->getPixel32(103, 55), 0xFF000000));
  EXPECT_TRUE(near(shot->getPixel32(100, 50), 0xFF00007F, 4));
}

TEST_F(SpriteRenderTest, TwoCamerasSideBySideShowTheSameWorldAndOneFollowsInsideBounds) {
  GxG::cameras->reset(gx::make<GxCamera>(0.0, 0.0, 160, 180, 1.0));
  auto right = GxG::cameras->add(gx::make<GxCamera>(160.0, 0.0, 160, 180, 1.0));
  auto s = marked(40, 40);
  auto shot = shoot();
  EXPECT_TRUE(near(shot->getPixel32(43, 45), 0xFFFF0000));
  EXPECT_TRUE(near(shot->getPixel32(160 + 43, 45), 0xFFFF0000));

  // The right view follows the sprite with no dead zone, but may not leave
  // the world box (0, 0)-(400, 400): centred on (48, 48) it would scroll to
  // (-32, -42), the bounds keep it at (0, 0).
  right->follow(s.get(), GxCamera::STYLE_NO_DEAD_ZONE);
  right->setBounds(0, 0, 400, 400);
  shot = shoot();
  EXPECT_EQ(right->scroll->x, 0);
  EXPECT_EQ(right->scroll->y, 0);
  EXPECT_TRUE(near(shot->getPixel32(160 + 43, 45), 0xFFFF0000));

  // Moved right, the followed view keeps the sprite centred; the fixed view
  // shows it where it is.
  s->set_x(300);
  s->set_y(200);
  shot = shoot();
  EXPECT_EQ(right->scroll->x, 300 + 8 - 80);
  EXPECT_EQ(right->scroll->y, 200 + 8 - 90);
  EXPECT_TRUE(near(shot->getPixel32(160 + 80 - 5, 90 - 3), 0xFFFF0000));
  EXPECT_TRUE(near(shot->getPixel32(160 + 80 + 4, 90 - 3), 0xFF00FF00));
}

TEST_F(SpriteRenderTest, FlashAndFadeOverlaysPaintAtTheirAlphas) {
  GxCamera* cam = GxG::camera.get();
  cam->flash(0x80FFFFFF, 100);  // alpha byte 128
  auto shot = shoot();
  EXPECT_TRUE(near(shot->getPixel32(5, 5), 0xFF808080, 4));

  cam->stopFX();
  cam->fade(0xFFFF0000, 0.0001);
  shoot();  // this step finishes the fade: it then covers the view
  shot = shoot();
  EXPECT_TRUE(near(shot->getPixel32(5, 5), 0xFFFF0000));
  // A colour with alpha byte 0 counts as opaque.
  cam->stopFX();
  cam->flash(0x000000FF, 100);
  shot = shoot();
  EXPECT_TRUE(near(shot->getPixel32(5, 5), 0xFF0000FF, 6));
}

TEST_F(SpriteRenderTest, ShakeDisplacesTheViewAndStopFXPutsItBack) {
  marked(100, 50);
  GxCamera* cam = GxG::camera.get();
  cam->shake(0.05, 10);
  bool moved = false;
  for (int i = 0; i < 10 && !moved; ++i) {
    auto shot = shoot();
    moved = !near(shot->getPixel32(100, 50), 0xFF0000FF);
  }
  EXPECT_TRUE(moved);
  cam->stopFX();
  EXPECT_EQ(cam->_fxShakeOffset->x, 0);
  EXPECT_EQ(cam->_fxShakeOffset->y, 0);
  auto shot = shoot();
  EXPECT_TRUE(near(shot->getPixel32(100, 50), 0xFF0000FF));
}

TEST_F(SpriteRenderTest, BackgroundColourFillsTheViewUnlessItsAlphaIsZero) {
  GxG::cameras->set_bgColor(0xFF336699);
  auto shot = shoot();
  EXPECT_TRUE(near(shot->getPixel32(0, 0), 0xFF336699));
  EXPECT_TRUE(near(shot->getPixel32(319, 179), 0xFF336699));
  GxG::cameras->set_bgColor(0x80FF0000);
  shot = shoot();
  EXPECT_TRUE(near(shot->getPixel32(10, 10), 0xFF800000, 4));
}

TEST_F(SpriteRenderTest, AnimationStepsFramesAtItsRateLoopsAndFinishes) {
  // Four 8 x 8 frames in a row: red, green, blue, white.
  auto strip = gx::make<BitmapData>(32, 8, true, 0xFFFF0000u);
  strip->fillRect(platform::Rectangle(8, 0, 8, 8), 0xFF00FF00u);
  strip->fillRect(platform::Rectangle(16, 0, 8, 8), 0xFF0000FFu);
  strip->fillRect(platform::Rectangle(24, 0, 8, 8), 0xFFFFFFFFu);
  auto s = gx::make<GxSprite>(10.0, 10.0);
  s->loadGraphic(gx::Dynamic(strip), true);
  s->moves = false;
  state().add(s);
  ASSERT_EQ(s->frames, 4);
  // 20 frames a second with 1/60 s steps: a new frame every 3.x steps.
  s->animation->add("loop", {1, 2}, 20, true);
  s->animation->add("once", {3, 0}, 20, false);
  s->animation->play("loop");
  std::vector<std::uint32_t> seen;
  for (int i = 0; i < 12; ++i) seen.push_back(shoot()->getPixel32(12, 12));
  auto green = [&](int i) { return near(seen[i], 0xFF00FF00); };
  auto blue = [&](int i) { return near(seen[i], 0xFF0000FF); };
  EXPECT_TRUE(green(0));
  EXPECT_TRUE(blue(4));
  EXPECT_TRUE(green(8));  // looped
  EXPECT_FALSE(s->animation->get_finished());

  s->animation->play("once");
  EXPECT_TRUE(near(shoot()->getPixel32(12, 12), 0xFFFFFFFF));
  for (int i = 0; i < 12; ++i) shoot();
  EXPECT_TRUE(s->animation->get_finished());
  EXPECT_TRUE(near(shoot()->getPixel32(12, 12), 0xFFFF0000));
}

TEST_F(SpriteRenderTest, AMissingImageLeavesTheDefaultImage) {
  auto s = gx::make<GxSprite>(20.0, 20.0);
  s->loadGraphic("assets/images/no-such-file.png");
  EXPECT_EQ(s->cachedGraphics, nullptr);
  s->moves = false;
  state().add(s);
  auto shot = shoot();
  ASSERT_NE(s->cachedGraphics, nullptr);
  EXPECT_EQ(s->cachedGraphics->key, "gx.system.GraphicDefault");
  EXPECT_EQ(s->frameWidth, 16);
  EXPECT_TRUE(near(shot->getPixel32(20, 20), 0xFFFFFFFF));  // its white border
}

}  // namespace
