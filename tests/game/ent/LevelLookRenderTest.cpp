#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "GroundLevel.h"
#include "SceneFixture.h"
#include "game/ent/Cloud.h"
#include "game/ent/Clouds.h"
#include "game/ent/Darkness.h"
#include "game/ent/Gib.h"
#include "game/ent/Rain.h"
#include "game/ent/char/qb/Quelbrand.h"
#include "game/util/TiledLoader.h"
#include "gx/GxGWorld.h"
#include "gx/group/GxGroup.h"
#include "gx/tile/GxTilemap.h"

namespace {

using game::ent::Rain;
using gametest::mix;
using gametest::near;
namespace GxG = gx::GxG;

class LevelLookRenderTest : public gametest::SceneFixture {};

// The rain shows each streak where its point is, two screen pixels per
// bitmap pixel, the row above included, light blue at 60 % over whatever
// lies below, wherever the camera looks; nothing else is painted.
TEST_F(LevelLookRenderTest, RainFallsAsStreaksFixedOnTheScreen) {
  auto rain = gx::make<Rain>();
  scene().add(rain);
  GxG::camera->scroll->set(500, 300);
  auto shot = shoot();
  auto isRain = [&](std::uint32_t c) {
    for (std::int32_t depth : rain->_depthColors)
      if (near(c, mix(bg, static_cast<std::uint32_t>(depth), 0.6))) return true;
    return false;
  };
  int streakPixels = 0;
  for (int y = 0; y < 180; ++y)
    for (int x = 0; x < 320; ++x) {
      const std::uint32_t c = shot->getPixel32(x, y);
      if (near(c, bg)) continue;
      EXPECT_TRUE(isRain(c)) << x << "," << y;
      ++streakPixels;
    }
  EXPECT_GT(streakPixels, 0);
  EXPECT_LE(streakPixels, 50 * 8);
  for (const auto& star : rain->_stars) {
    const int sx = gx::toInt(star->x), sy = gx::toInt(star->y);
    if (sx >= 160 || sy >= 90) continue;
    EXPECT_TRUE(isRain(shot->getPixel32(2 * sx + 1, 2 * sy + 1)));
    if (star->y > 1) {
      EXPECT_TRUE(isRain(shot->getPixel32(2 * sx, 2 * sy - 2)));
    }
  }
  rain->destroy();
  EXPECT_FALSE(Rain::isRaining);
}

// The overlay at the darkened alpha of an ordinary level (0.44) and at the
// rest alpha of a dark level (0.58), laid over the backdrop.
TEST_F(LevelLookRenderTest, DarknessAtItsTwoAlphas) {
  auto darkness = gx::make<game::ent::Darkness>();
  scene().add(darkness);
  const std::uint32_t picture = darkness->get_pixels()->getPixel32(16 + 160, 16 + 90);
  EXPECT_TRUE(near(shoot()->getPixel32(160, 90), bg));

  darkness->darken(0.5);
  run->frames(40);
  EXPECT_EQ(darkness->alpha, 0.44);
  EXPECT_TRUE(near(shoot()->getPixel32(160, 90), mix(bg, picture, 0.44)));

  auto dark = gx::make<game::ent::Darkness>();
  scene().remove(darkness);
  scene().add(dark);
  dark->makeSuperDark();
  run->frames(30);
  EXPECT_EQ(dark->alpha, 0.58);
  auto shot = shoot();
  EXPECT_TRUE(near(shot->getPixel32(160, 90), mix(bg, picture, 0.58)));
  // The picture's black rim darkens the corners more.
  EXPECT_TRUE(
      near(shot->getPixel32(0, 0), mix(bg, darkness->get_pixels()->getPixel32(16, 16), 0.58)));
}

// A cloud drifts left at its own speed and moves with a fraction of the
// camera's horizontal scroll only.
TEST_F(LevelLookRenderTest, CloudsDriftLeft) {
  GxG::worldBounds->set(0, 0, 320, 180);
  auto clouds = gx::make<game::ent::Clouds>();
  scene().add(clouds);
  // One cloud in the middle is shown; the others would cross it.
  game::ent::Cloud* shown = nullptr;
  for (const auto& m : clouds->members) {
    auto* cloud = dynamic_cast<game::ent::Cloud*>(m.get());
    ASSERT_TRUE(cloud);
    if (!shown && cloud->x >= 120)
      shown = cloud;
    else
      cloud->set_visible(false);
  }
  ASSERT_TRUE(shown);
  // The leftmost screen column showing the cloud.
  auto leftEdge = [&](const platform::BitmapData& shot) {
    for (int x = 0; x < 320; ++x)
      for (int y = 0; y < 40; ++y)
        if (!near(shot.getPixel32(x, y), bg)) return x;
    return -1;
  };
  GxG::camera->scroll->set(100, 250);
  const double x0 = shown->x;
  const int edge0 = leftEdge(*shoot());
  ASSERT_GE(edge0, 0);
  run->frames(62);
  const int edge1 = leftEdge(*shoot());
  const double s = shown->scrollFactor->x;
  const double moved = shown->x - x0;
  EXPECT_NEAR(moved, -s * 48 * 64 * 0.016, 0.5);
  // Whole pixels on the screen: each edge is off by less than one.
  EXPECT_NEAR(edge1 - edge0, moved, 1.5);
  // Parallax: screen x = x - s * scroll x, whatever the vertical scroll.
  EXPECT_NEAR(edge0 - (x0 - s * 100), edge1 - (shown->x - s * 100), 1.5);
}

// A player dying in the air leaves its marker standing on the ground below,
// one tile behind it.
TEST_F(LevelLookRenderTest, CorpseMarkerStandsOnTheGround) {
  auto map = gametest::groundLevel();
  level->tilemaps = gx::make<gx::group::GxGroup>();
  level->tilemaps->add(map);
  scene().add(map);
  auto player = gx::make<game::ent::chr::qb::Quelbrand>("quelbrand", nullptr, 0, 0);
  player->setPosition(100, 180 + 48);
  player->facing = gx::GxObject::RIGHT;
  auto gib = gx::make<game::ent::Gib>();
  gib->config(player.get(), false);
  scene().add(gib);
  EXPECT_TRUE(gib->foundSpot);
  EXPECT_EQ(gib->x, 81);
  EXPECT_EQ(gib->y, 180 + 8 * 16 - 16);
  GxG::camera->scroll->set(0, 180);
  auto shot = shoot();
  gib->calcFrame(true);
  auto frame = gib->framePixels;
  ASSERT_TRUE(frame);
  int opaque = 0;
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 15; ++x) {
      const std::uint32_t want = frame->getPixel32(x, y);
      const std::uint32_t got = shot->getPixel32(81 + x, 112 + y);
      if ((want >> 24) == 0xFF) {
        ++opaque;
        EXPECT_TRUE(near(got, want)) << x << "," << y;
      } else if ((want >> 24) == 0) {
        EXPECT_TRUE(near(got, bg)) << x << "," << y;
      }
    }
  EXPECT_GT(opaque, 20);
  // The ground starts right below it.
  EXPECT_FALSE(near(shot->getPixel32(88, 128), bg));
  gib->destroy();
  game::ent::Gib::lastGib = nullptr;
}

}  // namespace
