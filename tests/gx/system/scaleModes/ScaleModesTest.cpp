/*
 * Checks what onMeasure derives from a window size in each scale mode: the size the game is drawn
 * at, its scale and its offset. The game size, default zoom and main camera are global state, so
 * each test sets what it relies on first and puts the saved camera back at the end.
 */
#include <gtest/gtest.h>

#include "gx/GxCamera.h"
#include "gx/GxGWorld.h"
#include "gx/system/scaleModes/BaseScaleMode.h"
#include "gx/system/scaleModes/PixelPerfectScaleMode.h"
#include "gx/system/scaleModes/RatioScaleMode.h"
#include "gx/system/scaleModes/StageSizeScaleMode.h"
#include "runtime/Make.h"
#include "runtime/Ref.h"

namespace {

using gx::make;
using gx::Ref;
using namespace gx::system::scaleModes;

TEST(ScaleModesTest, GameSizeScaleAndOffsetByMode) {
  gx::GxG::width = 320;
  gx::GxG::height = 180;
  const double savedZoom = gx::GxCamera::defaultZoom;
  // With zoom 2 the unscaled game is 640 x 360, and scale is the drawn size divided by that. A 300
  // x 170 window in pixel perfect mode still gets 320 x 180, so the scale is 320 / 640 = 0.5 and
  // the offset (300 - 320) / 2 = -10. An odd remainder rounds up: 641 - 640 leaves an offset of 1.
  gx::GxCamera::defaultZoom = 2;
  auto savedCamera = gx::GxG::camera;
  gx::GxG::camera = nullptr;
  struct Case {
    Ref<BaseScaleMode> mode;
    int w, h;
    double gw, gh, sx, sy, ox, oy;
  } cases[] = {
      {make<RatioScaleMode>(), 1000, 360, 640, 360, 1, 1, 180, 0},
      {make<RatioScaleMode>(), 640, 480, 640, 360, 1, 1, 0, 60},
      {make<RatioScaleMode>(), 641, 360, 640, 360, 1, 1, 1, 0},
      {make<PixelPerfectScaleMode>(), 700, 360, 640, 360, 1, 1, 30, 0},
      {make<PixelPerfectScaleMode>(), 300, 170, 320, 180, 0.5, 0.5, -10, -5},
      {make<BaseScaleMode>(), 640, 480, 640, 480, 1, 480 / 360.0, 0, 0},
  };
  for (const auto& c : cases) {
    c.mode->onMeasure(c.w, c.h);
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    EXPECT_EQ(c.mode->gameSize->x, c.gw);
    EXPECT_EQ(c.mode->gameSize->y, c.gh);
    EXPECT_DOUBLE_EQ(c.mode->scale->x, c.sx);
    EXPECT_DOUBLE_EQ(c.mode->scale->y, c.sy);
    EXPECT_EQ(c.mode->offset->x, c.ox);
    EXPECT_EQ(c.mode->offset->y, c.oy);
  }
  gx::GxCamera::defaultZoom = savedZoom;
  gx::GxG::camera = savedCamera;
}

TEST(ScaleModesTest, StageSizeModeResizesTheMainCamera) {
  gx::GxG::width = 320;
  gx::GxG::height = 180;
  auto saved = gx::GxG::camera;
  gx::GxG::camera = make<gx::GxCamera>(0.0, 0.0, 320, 180, 2.0);
  const double x0 = gx::GxG::camera->displaySprite->x;
  make<StageSizeScaleMode>()->onMeasure(800, 600);
  EXPECT_EQ(gx::GxG::width, 800);
  // The camera's size is the window's divided by its zoom of 2: 800 / 2 = 400 and 600 / 2 = 300.
  EXPECT_EQ(gx::GxG::camera->width, 400);
  EXPECT_EQ(gx::GxG::camera->height, 300);
  // The sprite moves by half of the camera's growth in width: (400 - 320) / 2 = 40.
  EXPECT_EQ(gx::GxG::camera->displaySprite->x, x0 + 40);
  gx::GxG::camera->destroy();
  gx::GxG::camera = saved;
  gx::GxG::width = gx::GxG::height = 0;
}

}  // namespace
