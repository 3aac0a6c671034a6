/*
 * Builds a small display list and checks its picture at chosen pixels, so that different renderers
 * can be held to one scene. The two functions are a pair: the probe coordinates in expectScene
 * follow from the positions and sizes in buildScene, and a change to one needs the other changed
 * too.
 */
#include "SceneFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numbers>
#include <vector>

#include "platform/Bitmap.h"
#include "platform/Sprite.h"
#include "platform/Tilesheet.h"
#include "runtime/Make.h"

namespace platformtest {

using namespace platform;

void buildScene(DisplayObjectContainer& root) {
  // An L: its notch at (20..40, 20..40) must stay unpainted, which a fan
  // from the first corner would fill.
  auto poly = gx::make<Sprite>();
  poly->x = 10;
  poly->y = 10;
  poly->graphics->beginFill(0xFF0000);
  // Points are relative to the sprite at (10, 10), so the top arm covers x 10..40 and y 10..20 on
  // the stage.
  poly->graphics->moveTo(0, 0);
  poly->graphics->lineTo(30, 0);
  poly->graphics->lineTo(30, 10);
  poly->graphics->lineTo(10, 10);
  poly->graphics->lineTo(10, 30);
  poly->graphics->lineTo(0, 30);
  poly->graphics->endFill();
  root.addChild(poly);

  auto bitmap = gx::make<Bitmap>(gx::make<BitmapData>(16, 16, true, 0xFF00FF00u));
  bitmap->x = 60;
  bitmap->y = 10;
  root.addChild(bitmap);

  auto tiles = gx::make<Sprite>();
  auto sheet = gx::make<Tilesheet>(gx::make<BitmapData>(8, 8, true, 0xFFFFFFFFu));
  // The tile's centre is its anchor, so the positions below are centres and turning happens about
  // them.
  sheet->addTileRect(Rectangle(0, 0, 8, 8), Point(4, 4));
  double c = std::cos(std::numbers::pi / 4) * 2, s = std::sin(std::numbers::pi / 4) * 2;
  // Eleven numbers per tile: x, y, tile index, four matrix values, red, green, blue, alpha. The
  // flags passed to drawTiles must announce these same groups, or the numbers are read out of
  // step.
  std::vector<double> data = {
      100, 20, 0, c, s, -s, c, 0, 0, 1, 1,    // 16 × 16 turned 45°, blue
      130, 20, 0, 2, 0, 0,  2, 1, 1, 0, 0.5,  // 16 × 16, yellow at half opacity
  };
  sheet->drawTiles(*tiles->graphics, data, false,
                   Tilesheet::TILE_TRANS_2x2 | Tilesheet::TILE_RGB | Tilesheet::TILE_ALPHA);
  root.addChild(tiles);

  auto hidden = gx::make<Sprite>();
  hidden->graphics->beginFill(0xFFFFFF);
  hidden->graphics->drawRect(10, 60, 20, 20);
  hidden->graphics->endFill();
  hidden->visible = false;
  root.addChild(hidden);
}

void expectScene(const BitmapData& shot) {
  struct Probe {
    int x, y;
    std::uint32_t want;
    const char* what;
  };
  // The turned tile's corners lie 8 × √2 ≈ 11.3 from its centre, so x = 109 is painted although an
  // unturned edge ends at 108, and (107, 27) is bare. Yellow at half opacity over black gives
  // about 0x80 in red and green.
  const Probe probes[] = {
      {15, 15, 0xFFFF0000, "polygon, top arm"},
      {15, 35, 0xFFFF0000, "polygon, left arm"},
      {35, 15, 0xFFFF0000, "polygon, right end of top arm"},
      {30, 30, 0xFF000000, "polygon notch stays empty"},
      {68, 18, 0xFF00FF00, "bitmap"},
      {100, 20, 0xFF0000FF, "rotated tile centre, tinted blue"},
      {109, 20, 0xFF0000FF, "rotated tile corner reaches past the unrotated edge"},
      {107, 27, 0xFF000000, "unrotated corner area is empty after turning"},
      {130, 20, 0xFF808000, "tile at half alpha, tinted yellow"},
      {20, 70, 0xFF000000, "hidden child draws nothing"},
      {150, 110, 0xFF000000, "background"},
  };
  for (const auto& p : probes) {
    std::uint32_t got = shot.getPixel32(p.x, p.y);
    char buf[16];
    std::snprintf(buf, sizeof buf, "0x%08X", got);
    EXPECT_TRUE(near(got, p.want)) << p.what << " at (" << p.x << ", " << p.y << "): " << buf;
  }
}

}  // namespace platformtest
